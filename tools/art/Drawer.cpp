/*
 * Expands the jobs to SVG on the calling thread, then loads or renders the pictures in parallel
 * and returns them in job order.
 */
#include "Drawer.h"

#include "Parallel.h"
#include "SvgRenderer.h"

#include <atomic>
#include <cmath>

namespace art {

std::vector<Image> Drawer::draw(const std::vector<DrawJob>& jobs) {
    std::vector<std::string> svgs;
    svgs.reserve(jobs.size());
    // Expansion stays serial because the expander keeps the state of the current frame in its
    // members.
    for (const DrawJob& job : jobs) svgs.push_back(expander.frame(*job.node, job.width, job.height, job.vars));
    if (!svgFolder.empty())
        for (size_t i = 0; i < jobs.size(); ++i) writeFileAtomically(svgFolder + "/" + jobs[i].name + ".svg", svgs[i]);

    std::vector<Image> images(jobs.size());
    std::atomic<size_t> fresh = 0;
    // Each index writes only its own slot of images, so no lock is needed for them.
    parallelFor(jobs.size(), threads, [&](size_t i) {
        int width = int(std::lround(jobs[i].width * scale)), height = int(std::lround(jobs[i].height * scale));
        // The key covers the SVG text and the pixel size, so a kit change that alters the text
        // leads to a new key.
        uint64_t key = FrameCache::key(svgs[i], width, height);
        if (auto cached = cache.load(key); cached && cached->width == width && cached->height == height) {
            images[i] = std::move(*cached);
            return;
        }
        images[i] = renderSvg(svgs[i], width, height, jobs[i].node->where);
        cache.store(key, images[i]);
        ++fresh;
    });
    drawn = fresh;
    return images;
}

} // namespace art
