/*
 * Saves, looks up and clears secrets without blocking. Each operation registers a `Call` through
 * `begin`, starts the libsecret request under this store's main context and returns. `poll` later
 * runs that context, which leads through `onAnswer` to `answerLibsecretCall`; there the call is
 * unregistered and its function reads the result and tells the caller. The map owns pending calls,
 * while libsecret carries only a raw pointer to them.
 */
#include "platform/desktop/LibsecretStore.h"

#include <libsecret/secret.h>

#include <chrono>

namespace platform {

namespace {

// Saving, lookup and clearing all use this schema with the one attribute `key`, so that they match
// the same entry.
const SecretSchema* schema() {
    static const SecretSchema passwords = {
        "nimbo.Password", SECRET_SCHEMA_NONE, {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    return &passwords;
}

/// Errors that mean there is no keyring to talk to, rather than a refusal by one.
bool isServiceMissing(const GError* error) {
    // A cancelled call also reports in the I/O domain but says nothing about the service, so it is
    // left out.
    return error && (error->domain == G_DBUS_ERROR || error->domain == G_IO_ERROR) &&
           !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

GMainContext* asContext(void* p) { return static_cast<GMainContext*>(p); }
GCancellable* asCancellable(void* p) { return static_cast<GCancellable*>(p); }

/// Makes libsecret dispatch the answers of the calls made meanwhile on `context`.
struct UseContext {
    // The guard has to span only the start of a request: GLib remembers the context that was the
    // thread's default then, and answers there after the pop.
    explicit UseContext(void* context) : c(asContext(context)) { g_main_context_push_thread_default(c); }
    ~UseContext() { g_main_context_pop_thread_default(c); }
    GMainContext* c;
};

} // namespace

struct LibsecretStore::Call {
    LibsecretStore* store = nullptr; // null once the store has gone
    std::uint64_t id = 0;
    std::function<void(void* result)> finish;
};

LibsecretStore::LibsecretStore() : context_(g_main_context_new()), cancellable_(g_cancellable_new()) {}

LibsecretStore::~LibsecretStore() {
    // Cancelled calls still answer, to nobody now; wait briefly so that none is left pointing here.
    for (auto& [id, call] : calls_) call->finish = nullptr;
    // Cancelling hurries the answers along, but they still arrive through the context, so the loop
    // below has to run it.
    g_cancellable_cancel(asCancellable(cancellable_));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (!calls_.empty() && std::chrono::steady_clock::now() < until)
        g_main_context_iteration(asContext(context_), FALSE);
    // Ownership passes to the pending request: `answerLibsecretCall` sees the null store, deletes
    // the call and touches nothing else.
    for (auto& [id, call] : calls_) call.release()->store = nullptr; // freed if it ever answers
    g_object_unref(cancellable_);
    g_main_context_unref(asContext(context_));
}

// The returned pointer stays good until the answer, since the map holds the call on the heap and
// other insertions do not move it.
void* LibsecretStore::begin(std::function<void(void*)> finish) {
    auto call = std::make_unique<Call>();
    call->store = this;
    call->id = nextCall_++;
    call->finish = std::move(finish);
    Call* raw = call.get();
    calls_.emplace(raw->id, std::move(call));
    return raw;
}

void answerLibsecretCall(void* result, void* data) {
    using Call = LibsecretStore::Call;
    auto* call = static_cast<Call*>(data);
    if (!call->store) {
        delete call;
        return;
    }
    // Bookkeeping first: the caller's function may make new calls.
    auto finish = std::move(call->finish);
    // This destroys `*call`, which is why `finish` was moved out and nothing reads `call`
    // afterwards.
    call->store->calls_.erase(call->id);
    if (finish) finish(result);
}

// Takes ownership of the error; null means success and changes nothing. Once `available_` is
// false, nothing here turns it back.
void LibsecretStore::noteError(void* e) {
    auto* error = static_cast<GError*>(e);
    if (!error) return;
    if (isServiceMissing(error)) available_ = false;
    g_error_free(error);
}

namespace {
void onAnswer(GObject*, GAsyncResult* result, gpointer call) { answerLibsecretCall(result, call); }
} // namespace

void LibsecretStore::save(const std::string& key, const std::string& secret, std::function<void(bool)> done) {
    void* call = begin([this, done = std::move(done)](void* result) {
        GError* error = nullptr;
        const bool ok = secret_password_store_finish(static_cast<GAsyncResult*>(result), &error);
        // Comes before `done`, so that a caller who asks `available()` there gets the updated
        // answer. It also frees `error`, which must not be read after it.
        noteError(error);
        if (done) done(ok);
    });
    UseContext use(context_);
    secret_password_store(schema(), SECRET_COLLECTION_DEFAULT, "nimbo", secret.c_str(), asCancellable(cancellable_),
                          onAnswer, call, "key", key.c_str(), nullptr);
}

void LibsecretStore::load(const std::string& key, std::function<void(std::optional<std::string>)> done) {
    void* call = begin([this, done = std::move(done)](void* result) {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_finish(static_cast<GAsyncResult*>(result), &error);
        std::optional<std::string> secret;
        if (found) secret = std::string(found);
        // Libsecret's own buffer needs this call, which wipes it before freeing it; the copy in
        // `secret` is an ordinary string.
        secret_password_free(found);
        noteError(error);
        // A missing entry and a failed lookup both arrive as an empty optional.
        if (done) done(std::move(secret));
    });
    UseContext use(context_);
    secret_password_lookup(schema(), asCancellable(cancellable_), onAnswer, call, "key", key.c_str(), nullptr);
}

void LibsecretStore::erase(const std::string& key, std::function<void(bool)> done) {
    void* call = begin([this, done = std::move(done)](void* result) {
        GError* error = nullptr;
        secret_password_clear_finish(static_cast<GAsyncResult*>(result), &error); // false too when none was stored
        // Success is judged by the error alone, so erasing a key that was never stored counts as
        // done.
        const bool ok = error == nullptr;
        noteError(error);
        if (done) done(ok);
    });
    UseContext use(context_);
    secret_password_clear(schema(), asCancellable(cancellable_), onAnswer, call, "key", key.c_str(), nullptr);
}

void LibsecretStore::poll() {
    if (calls_.empty()) return;
    // Handles whatever is ready and stops when nothing is; FALSE keeps an iteration from waiting.
    while (g_main_context_iteration(asContext(context_), FALSE)) {
    }
}

} // namespace platform
