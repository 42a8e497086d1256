/*
 * Renders SVG text into an Image with librsvg and cairo. These are C libraries, so the handle,
 * surface and context are released by hand, before the drawing result is checked, and a failed
 * drawing leaks none of them.
 */
#include "SvgRenderer.h"

#include <librsvg/rsvg.h>

namespace art {

Image renderSvg(const std::string& svg, int width, int height, const Location& where) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &error);
    if (!handle) {
        // The message is copied first, as g_clear_error frees it.
        std::string message = error ? error->message : "unreadable SVG";
        g_clear_error(&error);
        throw ArtError(where, "the SVG does not parse: " + message);
    }
    Image image(width, height);
    // Cairo draws straight into the image's own pixels, four bytes each, so a row spans width * 4
    // bytes.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!drawn) {
        std::string message = error ? error->message : "cannot draw";
        g_clear_error(&error);
        throw ArtError(where, "the SVG does not draw: " + message);
    }
    return image;
}

} // namespace art
