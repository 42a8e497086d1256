/*
 * Turns queued files, web addresses and byte strings into textures, atlases, fonts, sounds, XML
 * and raw bytes, each found again by name. loadQueue moves the queue into a batch, which step
 * works through on the context's clock: process picks the treatment by extension, finish counts
 * the item, and settle reports progress and completes the batch. Downloads, pictures and sounds
 * may answer later, so their callbacks hold the batch weakly and drop the result when it has
 * ended. XML is bound only when the whole batch is in, because atlases and fonts look up their
 * pages among the loaded textures. A failed item is logged and counted as done, so it does not
 * hold up the rest.
 */
#include "engine/assets/AssetManager.h"

#include "engine/assets/XmlDocument.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace eng {

namespace {

// Each turn of the clock takes at least one queued file and stops after this many bytes, so that a
// long load still lets frames be drawn. The pictures of a turn are decoded side by side where the
// platform can, so a turn takes as many as the start-up needs.
constexpr std::size_t kStepBytes = 8u << 20;
// About one frame at 60 Hz, so a batch under way steps roughly once a frame.
constexpr Millis kStepMs = 16;

// Changes ASCII letters only, so the result does not depend on the locale and the bytes of UTF-8
// text pass through unchanged.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

// Eight characters hold the longer of the two prefixes, so a long address is not copied whole.
bool isWebAddress(std::string_view source) {
    const std::string s = lower(source.substr(0, 8));
    return s.starts_with("http://") || s.starts_with("https://");
}

// The file name of a path or URL, without folders, query or extension; and its extension.
void nameOf(std::string_view source, std::string& name, std::string& extension) {
    // The query goes first, as it may hold slashes and dots of its own: a web address ending in
    // `img/hero.PNG?v=1.2` gives the name `hero` and the extension `png`. A disk path keeps its
    // `?` and `#`, which may be part of a file name.
    if (isWebAddress(source)) source = source.substr(0, source.find_first_of("?#"));
    if (auto slash = source.find_last_of("/\\"); slash != std::string_view::npos) source.remove_prefix(slash + 1);
    // Only the last dot splits, so `hero.min.png` is named `hero.min`. Without a dot the whole
    // rest is the name and the extension is empty.
    const auto dot = source.rfind('.');
    name = std::string(source.substr(0, dot));
    extension = dot == std::string_view::npos ? "" : lower(source.substr(dot + 1));
}

bool readFromDisk(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error) {
    // Opened at its end, so that the position gives the size and the limit is checked before any
    // memory is taken for the content.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    const auto size = std::size_t(in.tellg());
    if (size > maxBytes) {
        error = "too large: " + path;
        return false;
    }
    bytes.resize(size);
    in.seekg(0);
    if (!in.read(bytes.data(), std::streamsize(size))) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

enum class Kind { Picture, Xml, Sound, Bytes };

// Expects the extension in lower case and without its dot, as nameOf gives it. One that is not
// listed falls to Bytes, so an unknown file is kept raw rather than refused.
Kind kindOf(const std::string& extension) {
    static const std::pair<const char*, Kind> kinds[] = {
        {"png", Kind::Picture}, {"jpg", Kind::Picture}, {"jpeg", Kind::Picture}, {"xml", Kind::Xml},
        {"fnt", Kind::Xml},     {"mp3", Kind::Sound},   {"wav", Kind::Sound},    {"ogg", Kind::Sound},
    };
    for (const auto& [ext, kind] : kinds)
        if (extension == ext) return kind;
    return Kind::Bytes;
}

// A missing name gives an empty value, a null reference for the asset maps, and adds no entry as
// operator[] would.
template <class Map>
auto findIn(const Map& map, std::string_view name) -> typename Map::mapped_type {
    auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type() : it->second;
}

} // namespace

// One file on its way through a batch. A path or a byte string becomes Ready without waiting, a
// web address is Fetching until its download answers. step takes Ready items only and marks them
// Working, and finish makes them Done; pictures that loadQueue sends ahead are Working before the
// first step.
struct AssetManager::Item {
    enum class Origin { Path, Url, Bytes } origin;
    enum class State { Waiting, Fetching, Ready, Working, Done } state = State::Waiting;
    std::string source, name, extension, bytes;
    std::vector<std::string> aliases; // further names that the file is kept under
    std::uint64_t request = 0;
};

// What one loadQueue call took from the queue. It is an Owner itself so that its timers can be
// registered on it, while `token` stands for the caller's owner, whose end stops the batch.
// `items` must not change size once loading has begun, because answers find their item by index.
struct AssetManager::Batch : Owner {
    std::vector<Item> items;
    std::weak_ptr<const void> token;
    Progress onProgress;
    Complete onComplete;
    std::size_t done = 0;
    std::vector<std::string> xmls; // bound once every picture of the batch is in
    std::size_t early = 0;         // bytes handed to the decoder as the batch was queued
    // Below any real ratio, so the first report always counts as a change.
    float reported = -1;
    bool ended = false;

    [[nodiscard]] bool ownerGone() const { return token.expired(); }
};

// A scale of zero or less becomes 1. Without a readFile service files come from the disk, and that
// default copies the byte limit, so it does not refer back to the store.
AssetManager::AssetManager(AssetServices services, float scale)
    : services_(std::move(services)), scale_(scale > 0 ? scale : 1) {
    if (!services_.readFile) {
        const std::size_t max = services_.maxBytes;
        services_.readFile = [max](const std::string& path, std::string& bytes, std::string& error) {
            return readFromDisk(path, max, bytes, error);
        };
    }
}

AssetManager::~AssetManager() {
    // Dropped before the batches end, so that an answer set off by cancelling a download already
    // finds the store gone.
    alive_.reset();
    while (!batches_.empty()) endBatch(batches_.back());
}

void AssetManager::enqueue(const std::string& source) {
    Item item{Item::Origin::Url};
    item.source = source;
    if (!isWebAddress(source)) {
        // Anything else with a scheme is refused here, before it could be taken for a path on the
        // disk.
        if (source.find("://") != std::string::npos) {
            log("error: only http and https addresses load: " + source);
            return;
        }
        namespace fs = std::filesystem;
        const fs::path path = services_.root.empty() || fs::path(source).is_absolute()
                                  ? fs::path(source)
                                  : fs::path(services_.root) / source;
        // With an error code a missing path does not throw. It is no folder, so it is queued as a
        // file and fails when it is read.
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            std::vector<std::string> files;
            for (const auto& entry : fs::directory_iterator(path, ec))
                if (entry.is_regular_file(ec)) files.push_back(entry.path().string());
            // A directory iterator promises no order, so sorting makes the load order the same on
            // every machine. Only regular files were collected, so subfolders are not entered.
            std::sort(files.begin(), files.end());
            for (const auto& f : files) enqueue(f);
            return;
        }
        item.origin = Item::Origin::Path;
        item.source = path.string();
    }
    nameOf(source, item.name, item.extension);
    queue_.push_back(std::move(item));
}

// The first name replaces the one taken from the file and the others become its aliases: with
// `hero` and `player`, a picture is found under both and the file's own name is not used.
void AssetManager::enqueueAs(const std::string& source, std::vector<std::string> names) {
    const std::size_t before = queue_.size();
    enqueue(source);
    // A folder or a refused address queues no single file to rename.
    if (names.empty() || queue_.size() != before + 1) return;
    Item& item = queue_.back();
    item.name = std::move(names.front());
    item.aliases.assign(std::make_move_iterator(names.begin() + 1), std::make_move_iterator(names.end()));
}

// The bytes are here already, so the item is Ready from the start. The extension alone decides the
// treatment and must come without its dot: `png` is decoded as a picture, `.png` would be kept as
// raw bytes.
void AssetManager::enqueueBytes(const std::string& name, const std::string& extension, std::string bytes) {
    Item item{Item::Origin::Bytes};
    item.source = name;
    item.name = name;
    item.extension = lower(extension);
    item.bytes = std::move(bytes);
    item.state = Item::State::Ready;
    queue_.push_back(std::move(item));
}

std::size_t AssetManager::queueLength() const { return queue_.size(); }

// Takes the whole queue, so whatever is queued from now on belongs to the next batch, and several
// batches can run side by side. The owner is held only as a token: once it is gone, its callbacks
// are no longer called and the batch ends at its next step or answer.
void AssetManager::loadQueue(const Owner& owner, Progress onProgress, Complete onComplete) {
    auto batch = std::make_shared<Batch>();
    batch->items = std::move(queue_);
    queue_.clear();
    batch->token = owner.callbackToken();
    batch->onProgress = std::move(onProgress);
    batch->onComplete = std::move(onComplete);
    batches_.push_back(batch);

    // batches_ owns the batch, and the callbacks only look at it, so a slow download does not keep
    // an ended batch in memory. `alive` tells them whether the store itself is still there.
    std::weak_ptr<Batch> weak = batch;
    std::weak_ptr<char> alive = alive_;
    for (std::size_t i = 0; i < batch->items.size(); ++i) {
        Item& item = batch->items[i];
        if (item.origin == Item::Origin::Path) item.state = Item::State::Ready;
        if (item.origin != Item::Origin::Url) continue;
        if (!services_.http) {
            item.state = Item::State::Ready; // fails when processed, with the others in order
            continue;
        }
        item.state = Item::State::Fetching;
        platform::HttpRequest request;
        request.url = item.source;
        request.maxBytes = services_.maxBytes;
        // All downloads of the batch start now. A good answer only stores the bytes and marks the
        // item Ready, leaving the decoding to a step and its byte budget; a failed one is finished
        // on the spot.
        item.request = services_.http->request(request, [this, weak, alive, i](const platform::HttpResponse& r) {
            auto b = weak.lock();
            if (alive.expired() || !b || b->ended) return;
            if (b->ownerGone()) return endBatch(b);
            Item& it = b->items[i];
            it.request = 0;
            if (!r.ok()) {
                it.state = Item::State::Done;
                // The status is shown when the server gave one, and the transport's error text
                // when it is 0.
                finish(*b, it, "cannot fetch " + it.source + ": " + (r.status ? std::to_string(r.status) : r.error));
                return;
            }
            it.bytes = r.body;
            it.state = Item::State::Ready;
        });
    }
    // The first pictures go to the decoder now, so that they come in while the frames before the
    // first step are drawn; their answers wait for a step.
    if (services_.pictures) {
        // While this is set, a picture answered at once goes to held_ instead of running, so it
        // cannot settle the batch or call the caller's handlers from inside this loop.
        holding_ = true;
        for (auto& item : batch->items) {
            if (batch->early >= kStepBytes) break;
            if (item.origin != Item::Origin::Path || kindOf(item.extension) != Kind::Picture) continue;
            // A file that cannot be read fails in its step, in order with the others.
            std::string error;
            if (!services_.readFile(item.source, item.bytes, error)) {
                // The item stays Ready with its Path origin, so its step tries the file again and
                // reports the error there.
                item.bytes = {};
                continue;
            }
            // The bytes are in, so the new origin keeps process from reading the file a second
            // time, and Working keeps step from taking the item again.
            item.origin = Item::Origin::Bytes;
            item.state = Item::State::Working;
            batch->early += std::max<std::size_t>(1, process(batch, item));
        }
        holding_ = false;
    }
    // The first step runs from the clock rather than from here, even for an empty queue.
    Context::current().clock().after(*batch, 0, [this, weak] {
        if (auto b = weak.lock()) step(b);
    });
}

// Hands out held answers, processes Ready items within the byte budget, collects what the decoders
// have finished and sets the next step. The held answers are moved out of held_ before they run,
// since a handler may queue another batch that fills it again. Handlers can run at several points
// in between, which is why `ended` and the owner are looked at repeatedly.
void AssetManager::step(const std::shared_ptr<Batch>& batch) {
    // What a decoder answered at once while a batch was queued; it may end this batch or others.
    for (auto answers = std::exchange(held_, {}); auto& answer : answers) answer();
    if (batch->ended) return;
    if (batch->ownerGone()) {
        endBatch(batch);
        return;
    }
    // Pictures sent ahead by loadQueue use up the budget of the first step, and only of that one:
    // 5 MiB sent early leaves 3 MiB of the 8.
    std::size_t spent = std::exchange(batch->early, 0);
    for (auto& item : batch->items) {
        // The budget is checked before an item and not against its size, so a 12 MiB file still
        // goes through when nothing has been spent, and the loop stops after it. The other two
        // checks are needed because an item may finish inside process and run the caller's
        // handlers.
        if (batch->ownerGone() || batch->ended || spent >= kStepBytes) break;
        if (item.state != Item::State::Ready) continue;
        item.state = Item::State::Working;
        // An empty or failed file costs one byte rather than nothing.
        spent += std::max<std::size_t>(1, process(batch, item));
    }
    // The answers may end this batch or others, or find their owners gone.
    if (services_.pictures) services_.pictures->finish();
    if (services_.audio) services_.audio->finish();
    if (batch->ended) return;
    if (batch->ownerGone()) return endBatch(batch);
    // With no items there is no call to finish that would settle the batch, so it is completed
    // here with a ratio of 1.
    if (batch->items.empty()) {
        settle(*batch);
        return;
    }
    std::weak_ptr<Batch> weak = batch;
    // Set even when nothing was Ready, because downloads and decoders may still be at work. The
    // steps stop once the batch has ended or its owner is gone.
    Context::current().clock().after(*batch, kStepMs, [this, weak] {
        if (auto b = weak.lock()) step(b);
    });
}

// Returns the number of bytes handled, which counts against the step's budget, or 0 when the item
// had none to give. XML, raw bytes and failures to read are finished before it returns; pictures
// and sounds are finished by their answers, possibly much later.
std::size_t AssetManager::process(const std::shared_ptr<Batch>& shared, Item& item) {
    Batch& batch = *shared;
    std::string error;
    if (item.origin == Item::Origin::Url && !services_.http) {
        finish(batch, item, "no HTTP to fetch " + item.source);
        return 0;
    }
    if (item.origin == Item::Origin::Path && !services_.readFile(item.source, item.bytes, error)) {
        finish(batch, item, error);
        return 0;
    }
    // Taken now, because the bytes are moved away below.
    const std::size_t size = item.bytes.size();
    switch (kindOf(item.extension)) {
    case Kind::Picture: {
        // The decoder may answer later; the batch and the store may be gone by then.
        std::weak_ptr<Batch> weak = shared;
        // `item` must be an element of this batch's vector for the subtraction to hold. The answer
        // carries the index, not a reference, and looks the item up only after it has locked the
        // batch.
        const std::size_t index = std::size_t(&item - batch.items.data());
        std::weak_ptr<char> alive = alive_;
        std::function<void(Ref<Texture>, const std::string&)> answer =
            [this, weak, alive, index](Ref<Texture> texture, const std::string& e) {
                auto b = weak.lock();
                if (alive.expired() || !b || b->ended) return;
                if (b->ownerGone()) return endBatch(b);
                Item& it = b->items[index];
                if (texture) {
                    // Aliases come first, because the line after them moves the reference away. A
                    // name already in use is given the new texture.
                    for (const auto& alias : it.aliases) textures_[alias] = texture;
                    textures_[it.name] = std::move(texture);
                }
                finish(*b, it, e.empty() ? e : it.source + ": " + e);
            };
        // An answer given while the batch is being queued waits for its step, as the others do.
        if (holding_)
            answer = [this, answer](Ref<Texture> texture, const std::string& e) {
                if (!holding_) return answer(std::move(texture), e);
                held_.push_back([answer, texture = std::move(texture), e] { answer(texture, e); });
            };
        // The 0 stands for the store's own scale, and `true` lets the decoder answer later, so
        // that several pictures can be decoded together.
        decodePicture(std::move(item.bytes), std::move(answer), 0, true);
        return size;
    }
    case Kind::Xml:
        xmls_[item.name] = std::move(item.bytes);
        batch.xmls.push_back(item.name);
        break;
    case Kind::Sound: {
        if (!services_.audio) {
            error = "no audio to decode " + item.source;
            break;
        }
        // Decoded beside the pictures; the answer may come at once, or from the audio's `finish`.
        std::weak_ptr<Batch> weak = shared;
        const std::size_t index = std::size_t(&item - batch.items.data());
        std::weak_ptr<char> alive = alive_;
        // Captured by itself, because the answer wraps the sound before it checks whether the
        // store still exists; a sound that nobody wants is then released through its reference.
        platform::Audio* audio = services_.audio;
        audio->loadLater(std::move(item.bytes),
                         [this, weak, alive, index, audio](platform::SoundId id, const std::string& e) {
                             // Freed with this reference unless the store keeps it.
                             Ref<Sound> sound = id ? make<Sound>(audio, id) : nullptr;
                             auto b = weak.lock();
                             if (alive.expired() || !b || b->ended) return;
                             if (b->ownerGone()) return endBatch(b);
                             Item& it = b->items[index];
                             if (sound) {
                                 for (const auto& alias : it.aliases) sounds_[alias] = sound;
                                 sounds_[it.name] = std::move(sound);
                             }
                             finish(*b, it, e.empty() ? e : it.source + ": " + e);
                         });
        return size;
    }
    case Kind::Bytes:
        for (const auto& alias : item.aliases) bytes_[alias] = item.bytes;
        bytes_[item.name] = std::move(item.bytes);
        break;
    }
    // Reached by XML, raw bytes and a sound without audio, with `error` empty unless something
    // failed. Pictures and sounds under way have returned above.
    finish(batch, item, error);
    return size;
}

// Must run exactly once for an item: settle compares the count with the number of items, so a
// second call would complete the batch too early. It may end the batch and run the caller's
// handlers, so callers have to look at `ended` afterwards.
void AssetManager::finish(Batch& batch, Item& item, const std::string& error) {
    item.state = Item::State::Done;
    item.bytes = {};
    ++batch.done;
    if (!error.empty()) log("error: " + error);
    settle(batch);
}

// Binds the XML before it reports, so a handler that sees a ratio of 1 already finds the atlases
// and fonts. With 3 of 4 items done it reports 0.75 and returns without completing.
void AssetManager::settle(Batch& batch) {
    const bool last = batch.done == batch.items.size();
    if (last) {
        for (const auto& name : batch.xmls)
            if (auto it = xmls_.find(name); it != xmls_.end()) bindXml(name, it->second);
        batch.xmls.clear();
    }
    const float ratio = batch.items.empty() ? 1.f : float(batch.done) / float(batch.items.size());
    if (ratio != batch.reported && batch.onProgress && !batch.ownerGone()) {
        batch.reported = ratio;
        batch.onProgress(ratio);
    }
    // Looks at `ended` again because the progress handler has just run and may have ended the
    // batch.
    if (!last || batch.ended) return;
    batch.ended = true;
    // Taking the batch off the list drops the store's reference to it, and this one keeps it in
    // memory while its own onComplete runs. By then it is marked as ended and off the list, so the
    // handler can start the next load.
    std::shared_ptr<Batch> keep;
    for (const auto& b : batches_)
        if (b.get() == &batch) keep = b;
    std::erase(batches_, keep);
    if (batch.onComplete && !batch.ownerGone()) batch.onComplete();
}

// The root element decides: TextureAtlas makes an atlas, font a bitmap font, and any other
// document simply stays available as text. Failures are logged and leave that text in place.
void AssetManager::bindXml(const std::string& name, const std::string& text) {
    std::string error;
    XmlDocument doc;
    if (!doc.parse(text, error)) {
        log("error: " + name + ": " + error);
        return;
    }
    const char* root = doc.root()->name();
    if (std::strcmp(root, "TextureAtlas") == 0) {
        AtlasDescription d;
        parseTextureAtlas(text, d, error);
        std::string pageName = name, extension;
        // A texture with the XML's own name wins over the picture the atlas mentions. For an XML
        // named `ui` with the image path `sheets/ui-big.png`, `ui` is tried first and then
        // `ui-big`.
        Ref<Texture> page = findIn(textures_, name);
        if (!page) {
            nameOf(d.imagePath, pageName, extension);
            page = findIn(textures_, pageName);
        }
        if (!page) {
            log("error: " + name + ": no picture for the atlas");
            return;
        }
        // A scale given by the atlas overrides that of the page. The page is then registered anew
        // over the same data, so the whole picture and its parts agree: a page at 1 with an atlas
        // at 2 ends up at 2.
        const float scale = d.scale > 0 ? d.scale : page->scale();
        if (scale != page->scale()) textures_[pageName] = make<Texture>(page->data(), page->region(), scale);
        atlases_[name] = make<TextureAtlas>(page->data(), d, scale);
    } else if (std::strcmp(root, "font") == 0) {
        Ref<BitmapFont> font = BitmapFont::fromXml(text);
        if (!font) {
            log("error: " + name + ": not a bitmap font");
            return;
        }
        // One page found is enough to keep the font; pages that are missing are left unset. The
        // index must follow pageFiles, since it is the page's number in the font.
        bool any = false;
        for (std::size_t i = 0; i < font->pageFiles().size(); ++i) {
            std::string pageName, extension;
            nameOf(font->pageFiles()[i], pageName, extension);
            if (Ref<Texture> page = findIn(textures_, pageName)) font->setPage(int(i), std::move(page)), any = true;
        }
        if (!any) {
            log("error: " + name + ": no picture for the font");
            return;
        }
        fonts_[name] = font;
    }
}

// Calls `done` with a texture and an empty error, or with null and the reason. Without a decoder
// or a back end that happens before this returns. A scale of zero or less means the store's own.
void AssetManager::decodePicture(std::string bytes, std::function<void(Ref<Texture>, const std::string&)> done,
                                 float scale, bool later) {
    if (!services_.pictures || !services_.backend) {
        done(nullptr, "no picture decoder");
        return;
    }
    RenderBackend* backend = services_.backend;
    if (scale <= 0) scale = scale_;
    // Copies the back end and the scale instead of capturing the store, which may be gone when a
    // late picture arrives.
    auto upload = [backend, scale, done](const platform::Picture& p, const std::string& error) {
        if (!error.empty()) return done(nullptr, error);
        const TextureHandle handle = backend->createTexture(p.width, p.height, p.rgba.data(), true);
        if (!handle) return done(nullptr, "the GPU refused the texture");
        // The alpha cells are worked out here, while the decoded pixels are at hand; an opaque
        // picture gets empty ones.
        auto data = make<TextureData>(backend, handle, p.width, p.height, p.opaque,
                                      p.opaque ? AlphaCells{} : AlphaCells::of(p.rgba.data(), p.width, p.height));
        done(make<Texture>(std::move(data), Rect{0, 0, float(p.width), float(p.height)}, scale), "");
    };
    if (later)
        services_.pictures->decodeLater(std::move(bytes), services_.pictureLimits, std::move(upload));
    else
        services_.pictures->decode(std::move(bytes), services_.pictureLimits, std::move(upload));
}

// Stops a batch without calling its handlers; assets it has already stored stay. `ended` is set
// before the downloads are cancelled, so an answer that a cancel sets off is ignored.
void AssetManager::endBatch(const std::shared_ptr<Batch>& batch) {
    batch->ended = true;
    for (auto& item : batch->items)
        if (item.request && services_.http) services_.http->cancel(item.request);
    std::erase(batches_, batch);
}

// Single textures come before the atlases, so a file hides an atlas part of the same name. Null
// when neither has it.
Ref<Texture> AssetManager::getTexture(std::string_view name) const {
    if (auto t = findIn(textures_, name)) return t;
    for (const auto& [atlasName, atlas] : atlases_)
        if (auto t = atlas->texture(name)) return t;
    return nullptr;
}

std::vector<std::string> AssetManager::getTextureNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // The keys are sorted, so those with the prefix lie side by side: for `walk_` among `run_1`,
    // `walk_1`, `walk_2` and `wave`, the loop takes two names and stops at `wave`.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        names.push_back(it->first);
    for (const auto& [atlasName, atlas] : atlases_)
        atlas->forEach(prefix, [&](const std::string& n, const Ref<Texture>&) { names.push_back(n); });
    // Atlases may share names with each other or with single textures, and unique drops only
    // neighbours, hence the sort. It goes character by character, so `walk_10` comes before
    // `walk_2` unless the numbers are padded with zeros.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Follows the order of getTextureNames, and a name found in several places gives the one that
// getTexture prefers.
std::vector<Ref<Texture>> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<Ref<Texture>> out;
    for (const auto& n : getTextureNames(prefix)) out.push_back(getTexture(n));
    return out;
}

Ref<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const { return findIn(atlases_, name); }
Ref<BitmapFont> AssetManager::getBitmapFont(std::string_view name) const { return findIn(fonts_, name); }
Ref<Sound> AssetManager::getSound(std::string_view name) const { return findIn(sounds_, name); }

std::vector<std::string> AssetManager::getSoundNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : sounds_) names.push_back(name);
    return names;
}

// Points at the text inside the store, so it should not be kept across remove, purge or a further
// load of the same name. Null for an unknown name.
const std::string* AssetManager::getXml(std::string_view name) const {
    auto it = xmls_.find(name);
    return it == xmls_.end() ? nullptr : &it->second;
}

const std::string* AssetManager::getByteArray(std::string_view name) const {
    auto it = bytes_.find(name);
    return it == bytes_.end() ? nullptr : &it->second;
}

// Drops the name from all kinds of asset at once. A texture still referenced elsewhere lives on
// with its holder.
void AssetManager::remove(std::string_view name) {
    auto drop = [name](auto& map) {
        // Erasing directly by a string view needs C++23, hence the find first.
        if (auto it = map.find(name); it != map.end()) map.erase(it);
    };
    drop(textures_);
    drop(atlases_);
    drop(fonts_);
    drop(sounds_);
    drop(xmls_);
    drop(bytes_);
}

// Empties the store but not the queue or the running batches, which go on adding their assets
// afterwards.
void AssetManager::purge() {
    textures_.clear();
    atlases_.clear();
    fonts_.clear();
    sounds_.clear();
    xmls_.clear();
    bytes_.clear();
}

// Works outside the batches and stores nothing by name: the texture goes to `done` alone. On
// failure `done` gets null, and for a refused address that happens before this returns.
void AssetManager::loadTexture(const Owner& owner, const std::string& url, std::function<void(Ref<Texture>)> done) {
    std::weak_ptr<const void> token = owner.callbackToken();
    std::weak_ptr<char> alive = alive_;
    auto fail = [token, done](const std::string& why) {
        log("error: " + why);
        if (!token.expired()) done(nullptr);
    };
    if (!isWebAddress(url)) return fail("only http and https addresses load: " + url);
    if (!services_.http) return fail("no HTTP to fetch " + url);
    platform::HttpRequest request;
    request.url = url;
    // The smaller limit applies, so a picture too large for the decoder is not downloaded whole
    // first.
    request.maxBytes = std::min(services_.maxBytes, services_.pictureLimits.maxBytes);
    services_.http->request(request, [this, alive, token, url, done, fail](const platform::HttpResponse& r) {
        if (alive.expired() || token.expired()) return;
        if (!r.ok()) return fail("cannot fetch " + url + ": " + (r.status ? std::to_string(r.status) : r.error));
        decodePicture(r.body, [alive, token, url, done, fail](Ref<Texture> texture, const std::string& error) {
            // Checked a second time, because the store or the owner may have gone between the
            // download and the end of the decoding.
            if (alive.expired() || token.expired()) return;
            if (!texture) return fail(url + ": " + error);
            done(std::move(texture));
        });
    });
}

void AssetManager::decodeTexture(const Owner& owner, std::string bytes, std::function<void(Ref<Texture>)> done) {
    std::weak_ptr<const void> token = owner.callbackToken();
    std::weak_ptr<char> alive = alive_;
    if (bytes.size() > services_.pictureLimits.maxBytes) {
        log("error: a picture of " + std::to_string(bytes.size()) + " bytes is over the limit");
        return done(nullptr);
    }
    // The fixed scale of 1 passed last keeps the store's own scale out of it.
    decodePicture(
        std::move(bytes),
        [alive, token, done](Ref<Texture> texture, const std::string& error) {
            if (alive.expired() || token.expired()) return;
            if (!texture) log("error: " + error);
            // Runs on failure too, with a null texture, so a living owner gets its answer either
            // way.
            done(std::move(texture));
        },
        1);
}

} // namespace eng
