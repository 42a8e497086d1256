// The platform library's own anchor, so that it builds before any implementation has been added.
namespace platform {
int platformLibraryAnchor = 0;
} // namespace platform
