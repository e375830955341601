/*
 * Sets up a small certificate authority in a temporary folder by running the openssl program. The
 * constructor writes the configuration and an empty record of issued certificates, then makes the
 * self-signed root. issue() creates a key and a signing request for a host and has that root sign
 * it, relying on the files the constructor left in the folder.
 */
#include "CertificateAuthority.h"

#include <stdexcept>

#include <fmt/format.h>

#include "desktop/Process.h"

namespace plimble {
namespace {

// {0} becomes the authority's folder. copy_extensions carries the subjectAltName from the request
// into the certificate, where it would otherwise be dropped, and unique_subject = no allows
// several certificates for the same host.
constexpr const char* kConfiguration = R"(
    [ca]
    default_ca = issuer
    [issuer]
    database = {0}/issued.txt
    new_certs_dir = {0}
    rand_serial = yes
    default_md = sha256
    policy = anyone
    copy_extensions = copy
    unique_subject = no
    [anyone]
    commonName = supplied
)";

void run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "openssl");
    Process openssl(arguments);
    if (openssl.finish() != 0) throw std::runtime_error(openssl.output());
}

}  // namespace

CertificateAuthority::CertificateAuthority() {
    folder_.write("authority.conf", fmt::format(kConfiguration, folder_.path()));
    folder_.write("issued.txt", "");
    run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=Plimble Test Authority", "-days", "2",
         "-keyout", folder_ / "authority.key", "-out", certificate()});
}

ServerCertificate CertificateAuthority::issue(const std::string& host, bool expired) {
    // The counter gives each call its own file names, so certificates issued earlier stay usable.
    const std::string name = "server" + std::to_string(++issued_);
    const ServerCertificate issued{folder_ / (name + ".pem"), folder_ / (name + ".key")};
    const std::string request = folder_ / (name + ".csr");
    const bool isAddress = host.find_first_not_of("0123456789.") == std::string::npos;
    run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + host, "-addext",
         std::string("subjectAltName=") + (isAddress ? "IP:" : "DNS:") + host, "-keyout", issued.key, "-out", request});

    std::vector<std::string> signing{"ca",
                                     "-batch",
                                     "-notext",
                                     "-config",
                                     folder_ / "authority.conf",
                                     "-cert",
                                     certificate(),
                                     "-keyfile",
                                     folder_ / "authority.key",
                                     "-in",
                                     request,
                                     "-out",
                                     issued.certificate};
    if (expired) {
        // Both ends of the validity are set in the past, so the certificate is expired from the
        // moment it is signed.
        signing.insert(signing.end(), {"-startdate", "20200101000000Z", "-enddate", "20200102000000Z"});
    } else {
        signing.insert(signing.end(), {"-days", "2"});
    }
    run(signing);
    return issued;
}

}  // namespace plimble
