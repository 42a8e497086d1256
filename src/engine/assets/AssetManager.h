#pragma once

#include "engine/assets/Sound.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/core/Owner.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"
#include "platform/Audio.h"
#include "platform/Net.h"
#include "platform/Pictures.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// What the asset store loads with. The back end, decoder and audio must outlive every texture and
/// sound that the store hands out; a missing service makes the assets that need it fail.
struct AssetServices {
    RenderBackend* backend = nullptr;
    platform::Pictures* pictures = nullptr;
    platform::Audio* audio = nullptr;
    platform::Http* http = nullptr;
    /// The folder that relative paths start from.
    std::string root;
    /// Reads a file; by default from the disk, at most `maxBytes`.
    std::function<bool(const std::string& path, std::string& bytes, std::string& error)> readFile;
    std::size_t maxBytes = 64u << 20;
    platform::PictureLimits pictureLimits;
};

/// The asset store: queues files by path, folder, http(s) URL or bytes, loads them a few at a time
/// from the clock so that frames go on meanwhile, and keeps them by name (the file name without its
/// folder and extension). Pictures (PNG, JPEG) become textures, an XML beside a picture of the same
/// name (or of its imagePath) becomes an atlas whose frames are found by name, a bitmap font XML
/// becomes a font over its page pictures, MP3, WAV and OGG become sounds, and any other file is kept
/// as bytes. A file that fails is logged and skipped. Removing a name leaves whatever a view still
/// holds valid: textures and sounds go with their last reference.
class AssetManager {
public:
    using Progress = std::function<void(float ratio)>;
    using Complete = std::function<void()>;

    /// `scale` is the density of pictures and of atlases whose XML does not give one.
    explicit AssetManager(AssetServices services, float scale = 1);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    void enqueue(const std::string& source);
    /// Queues a file under `names` rather than its file's name; its picture, sound or bytes are kept
    /// under each of them, so one download serves every name.
    void enqueueAs(const std::string& source, std::vector<std::string> names);
    /// Queues a file's bytes; `extension` ("png", "xml", "mp3"...) says what they are.
    void enqueueBytes(const std::string& name, const std::string& extension, std::string bytes);
    [[nodiscard]] std::size_t queueLength() const;

    /// Loads what is queued. `onProgress` hears the share done, rising to 1 once everything is in;
    /// `onComplete` follows. When `owner` goes first, the rest of the load is dropped and neither is
    /// called again.
    void loadQueue(const Owner& owner, Progress onProgress, Complete onComplete = {});
    [[nodiscard]] bool isLoading() const { return !batches_.empty(); }

    /// A whole picture by its name, else an atlas frame by its name; null when there is none.
    [[nodiscard]] Ref<Texture> getTexture(std::string_view name) const;
    /// Atlas frames (and pictures) whose names start with `prefix`, sorted by name.
    [[nodiscard]] std::vector<Ref<Texture>> getTextures(std::string_view prefix) const;
    [[nodiscard]] std::vector<std::string> getTextureNames(std::string_view prefix) const;
    [[nodiscard]] Ref<TextureAtlas> getTextureAtlas(std::string_view name) const;
    [[nodiscard]] Ref<BitmapFont> getBitmapFont(std::string_view name) const;
    [[nodiscard]] Ref<Sound> getSound(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> getSoundNames() const;
    /// The text of an XML file, or null.
    [[nodiscard]] const std::string* getXml(std::string_view name) const;
    /// The bytes of a file of no known kind, or null.
    [[nodiscard]] const std::string* getByteArray(std::string_view name) const;

    /// Drops everything stored under `name`: picture, atlas, font, sound, XML and bytes.
    void remove(std::string_view name);
    void purge();

    /// Loads one picture from an http(s) URL into a texture that the store does not keep; `done`
    /// gets null on failure, and is not called once `owner` has gone.
    void loadTexture(const Owner& owner, const std::string& url, std::function<void(Ref<Texture>)> done);
    /// Decodes a PNG or JPEG file held in memory into a texture that the store does not keep, within
    /// the store's caps, at one pixel per design unit; `done` as for `loadTexture`.
    void decodeTexture(const Owner& owner, std::string bytes, std::function<void(Ref<Texture>)> done);

private:
    struct Item;
    struct Batch;
    void step(const std::shared_ptr<Batch>& batch);
    /// Takes one file in and gives the bytes it held.
    std::size_t process(const std::shared_ptr<Batch>& batch, Item& item);
    void finish(Batch& batch, Item& item, const std::string& error);
    /// Reports progress and, once every item is done, binds the batch's XML and completes it.
    void settle(Batch& batch);
    void bindXml(const std::string& name, const std::string& text);
    /// `scale` 0 is the store's density. `later`: the answer may wait for the decoder's `finish`.
    void decodePicture(std::string bytes, std::function<void(Ref<Texture>, const std::string&)> done, float scale = 0,
                       bool later = false);
    void endBatch(const std::shared_ptr<Batch>& batch);

    AssetServices services_;
    float scale_;
    std::vector<Item> queue_;
    std::vector<std::shared_ptr<Batch>> batches_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    bool holding_ = false;                    // a batch is being queued: answers wait in `held_`
    std::vector<std::function<void()>> held_; // for the next step of any batch

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    ByName<Ref<Texture>> textures_;
    ByName<Ref<TextureAtlas>> atlases_;
    ByName<Ref<BitmapFont>> fonts_;
    ByName<Ref<Sound>> sounds_;
    ByName<std::string> xmls_;
    ByName<std::string> bytes_;
};

} // namespace eng
