/*
 * Draws a grid of labelled frames with cairo and writes it as one or more PNG pages.
 * writeContactSheet() halves the images, picks one cell size for the whole atlas and splits the
 * list into pages; writePage() then draws a page, with checkerboard() behind each picture and
 * label() for the title and captions. Cairo works straight on the pixel buffers of the Image
 * objects, so those must outlive the surfaces made over them.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr int minCell = 72, maxCell = 220, gap = 10, labelHeight = 18, titleHeight = 34, sheetWidth = 1800,
              pageHeight = 1500;

// The clip cuts the squares that overrun the cell: a cell 220 wide takes 28 columns, and the last
// one loses 4 pixels.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const double square = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int row = 0; row * square < h; ++row)
        for (int col = 0; col * square < w; ++col) {
            double shade = (row + col) % 2 ? 0.36 : 0.30;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Here y is the baseline. The clip leaves 6 pixels below it for descenders and cuts a long name at
// width, so it can't run into the next cell.
void label(cairo_t* cr, const std::string& text, double x, double y, double width, double size) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y - size, width, size + 6);
    cairo_clip(cr);
    cairo_select_font_face(cr, "Roboto", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void writePage(const std::string& title, const std::vector<std::string>& names, const std::vector<const Image*>& images,
               int cellW, int cellH, size_t columns, const std::string& path) {
    // Rounds up, so 7 images in 3 columns take (7 + 2) / 3 = 3 rows.
    int rows = int((images.size() + columns - 1) / columns);
    int width = std::max(480, gap + int(columns) * (cellW + gap));
    int height = titleHeight + rows * (cellH + labelHeight + gap) + gap;

    Image sheet(width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(sheet.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.17);
    cairo_paint(cr);
    label(cr, title, gap, 24, width, 18);

    for (size_t i = 0; i < images.size(); ++i) {
        const Image& image = *images[i];
        double x = gap + double(i % columns) * (cellW + gap);
        double y = titleHeight + double(i / columns) * (cellH + labelHeight + gap);
        checkerboard(cr, x, y, cellW, cellH);
        // Frames are shrunk to fit but never enlarged: one of 440 by 100 in a cell of 220 by 220
        // gets 0.5, and its caption adds (50%).
        double fit = std::min({1.0, double(cellW) / image.width, double(cellH) / image.height});
        cairo_surface_t* frame = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data())), CAIRO_FORMAT_ARGB32,
            image.width, image.height, image.width * 4);
        cairo_save(cr);
        // The translation comes before the scaling, so the centring offset is in sheet pixels.
        cairo_translate(cr, x + (cellW - image.width * fit) / 2, y + (cellH - image.height * fit) / 2);
        cairo_scale(cr, fit, fit);
        cairo_set_source_surface(cr, frame, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(frame);
        std::string caption = names[i] + (fit < 1 ? " (" + std::to_string(int(std::lround(fit * 100))) + "%)" : "");
        label(cr, caption, x, y + cellH + 13, cellW, 11);
    }
    cairo_destroy(cr);
    // Pending drawing must reach sheet.pixels before writePng() reads them.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    writePng(sheet, path);
}

} // namespace

void writeContactSheet(const std::string& title, const std::vector<std::string>& names, const std::vector<Image>& drawn,
                       const std::string& path) {
    std::vector<Image> halves;
    std::vector<const Image*> images;
    // The pointers in images lead into halves, so the reserve is needed: a reallocation while
    // pushing would leave the earlier ones dangling.
    halves.reserve(drawn.size());
    for (const Image& image : drawn) halves.push_back(image.halved()), images.push_back(&halves.back());
    int cellW = minCell, cellH = minCell;
    for (const Image* image : images) {
        cellW = std::max(cellW, std::min(maxCell, image->width));
        cellH = std::max(cellH, std::min(maxCell, image->height));
    }
    // With the narrowest cell, (1800 - 10) / (72 + 10) allows 21 columns, with the widest 7. The
    // lower bound of 1 keeps perPage above zero for an empty list, which still yields one page
    // with just its title.
    size_t columns = size_t(std::max(1, std::min(int(images.size()), (sheetWidth - gap) / (cellW + gap))));
    size_t rowsPerPage = size_t(std::max(1, (pageHeight - titleHeight - gap) / (cellH + labelHeight + gap)));
    size_t perPage = columns * rowsPerPage;
    size_t pages = std::max<size_t>(1, (images.size() + perPage - 1) / perPage);
    for (size_t page = 0; page < pages; ++page) {
        size_t first = page * perPage, count = std::min(perPage, images.size() - first);
        std::string pagePath = path;
        // The first page keeps the path; the second turns ui.png into ui-2.png.
        if (page > 0) pagePath.insert(pagePath.rfind('.'), "-" + std::to_string(page + 1));
        std::string heading = title + " — " + std::to_string(images.size()) + " frames" +
                              (pages > 1 ? ", page " + std::to_string(page + 1) + " of " + std::to_string(pages) : "");
        writePage(heading, {names.begin() + long(first), names.begin() + long(first + count)},
                  {images.begin() + long(first), images.begin() + long(first + count)}, cellW, cellH, columns,
                  pagePath);
    }
}

} // namespace art
