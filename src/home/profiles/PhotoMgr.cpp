/*
 * Fetches a photo from the library, writes a display object as a JPEG into the documents folder,
 * and reads such a file back by its bare name.
 */
#include "home/profiles/PhotoMgr.h"

#include "app/App.h"
#include "app/documents/BgManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"

namespace plimble::photoMgr {

void loadPhoto(App& app, Owner& owner, std::function<void(ImageFrame)> listener) {
    app.bgManager().loadPhoto(owner, [listener = std::move(listener)](const Ref<>& chosen) {
        if (!chosen) return;
        // The frame is handed on before the object that carried it is removed, so the listener
        // never has to deal with that object.
        listener(chosen.as<Image>()->imageFrame());
        chosen->remove();
    });
}

std::optional<std::string> savePhoto(App& app, const Ref<>& object) {
    const std::string name = "thumb" + app.character().CreateCustomID().text + ".jpg";
    const Bitmap picture = app.engine().renderer().capture(object);
    if (!app.engine().storage().write(File::document(name), picture.encode(ImageFormat::Jpeg))) return std::nullopt;
    return name;
}

ImageFrame readPhoto(App& app, const std::optional<std::string>& fileName) {
    // A profile without a photo has no name to look up; the empty frame makes PhotoCard show its
    // silhouette.
    if (!fileName) return {};
    return app.engine().textures().load(app.engine().storage().absolutePath(File::document(*fileName)));
}

}  // namespace plimble::photoMgr
