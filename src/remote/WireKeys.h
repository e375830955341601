#pragma once

/// The keys of the events service's requests and replies.
namespace plimble::wire {

inline constexpr const char* USER_DATE_TIME = "udt";
inline constexpr const char* USER_ID = "uid";
inline constexpr const char* ORG_ID = "orgid";
inline constexpr const char* DEVICE_PROFILE = "device";
inline constexpr const char* DEVICE_ID = "did";
inline constexpr const char* DEVICE_NAME = "dname";
inline constexpr const char* DEVICE_MODEL = "dmodel";
inline constexpr const char* PLATFORM_NAME = "pt";
inline constexpr const char* PLATFORM_VERSION = "os";
inline constexpr const char* CPU = "cpu";
inline constexpr const char* ENV = "env";
inline constexpr const char* WIDTH = "wpx";
inline constexpr const char* HEIGHT = "hpx";
inline constexpr const char* COUNTRY = "cc";
inline constexpr const char* LOCALE = "lc";
inline constexpr const char* APP_STORE_NAME = "store";
inline constexpr const char* APP_PROFILE = "app";
inline constexpr const char* APP_ID = "aid";
inline constexpr const char* APP_VERSION = "aver";
inline constexpr const char* APP_BUILD_NUMBER = "bld";
inline constexpr const char* VARIATION = "var";
inline constexpr const char* EVENT_TYPE = "et";
inline constexpr const char* ACQUISITION_SOURCE = "src";
inline constexpr const char* ACQUISITION_CAMPAIGN_NAME = "cmp";
inline constexpr const char* EXPERIMENT_NAME = "expn";
inline constexpr const char* EXPERIMENT_VALUE = "expv";

/// The only status that makes a reply count.
inline constexpr int S_OK = 200;

}  // namespace plimble::wire
