/*
 * Finds the outline of a picture's largest shape and ranks its points by how much they matter.
 * outlineOf blurs the ink, keeps one blot and walks round its edge. Corners then takes points away
 * one at a time until three are left and notes for each how many there were when it went. That one
 * pass answers for any number of corners: keep and strayOf only compare the ranks with the number
 * asked for. fromTheTop turns a finished ring so that it begins near the top.
 */
#include "content/boards/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>

namespace plimble::content {

namespace {

/// A grid of flags, one for each pixel.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<char> cells;

    // Anything outside the grid counts as empty, so the searches below can look past the edge
    // without checks of their own.
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && cells[y * width + x]; }
};

/// The mean over a run of 2r + 1 values, along rows (`step` 1) or columns (`step` the width).
void boxBlur(std::vector<float>& values, int lines, int length, int step, int lineStep, int r) {
    // The results overwrite the values, while the running sum still needs the old ones, hence the
    // copy.
    std::vector<float> line(length);
    for (int l = 0; l < lines; ++l) {
        float* const first = values.data() + static_cast<std::ptrdiff_t>(l) * lineStep;
        for (int i = 0; i < length; ++i) line[i] = first[i * step];
        double sum = 0;
        for (int i = -r; i <= r; ++i) sum += line[std::clamp(i, 0, length - 1)];
        for (int i = 0; i < length; ++i) {
            first[i * step] = static_cast<float>(sum / (2 * r + 1));
            sum += line[std::min(i + r + 1, length - 1)] - line[std::max(i - r, 0)];
        }
    }
}

Mask smoothInk(const Bitmap& picture, int smoothing) {
    const int w = picture.width(), h = picture.height();
    std::vector<float> ink(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) ink[y * w + x] = picture.alphaAt(x, y) > 127 ? 1.0f : 0.0f;
    }
    // A second pass weighs near pixels more than far ones, which rounds the edge more softly than
    // a single box. With a smoothing of 0 the ink is left as it is.
    for (int pass = 0; pass < 2; ++pass) {
        boxBlur(ink, h, w, 1, w, smoothing);
        boxBlur(ink, w, h, w, 1, smoothing);
    }
    Mask mask{w, h, std::vector<char>(ink.size())};
    // Cutting at half leaves a long straight edge where it was, while thin spikes and narrow gaps
    // disappear.
    for (std::size_t i = 0; i < ink.size(); ++i) mask.cells[i] = ink[i] >= 0.5f;
    return mask;
}

/// Keeps only the largest blot, by its pixels that touch along a side.
Mask largestBlot(const Mask& mask) {
    std::vector<int> blot(mask.cells.size(), -1);
    std::vector<int> sizes;
    for (std::size_t start = 0; start < mask.cells.size(); ++start) {
        if (!mask.cells[start] || blot[start] >= 0) continue;
        const int id = static_cast<int>(sizes.size());
        int size = 0;
        // A stack of its own rather than recursion, since a blot can have as many pixels as the
        // picture.
        std::vector<std::size_t> stack{start};
        blot[start] = id;
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            ++size;
            const int x = static_cast<int>(i % mask.width), y = static_cast<int>(i / mask.width);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (!mask.at(x + dx, y + dy)) continue;
                const std::size_t j = static_cast<std::size_t>(y + dy) * mask.width + x + dx;
                if (blot[j] < 0) {
                    // Marked when pushed, not when popped, so that no pixel is pushed or counted
                    // twice.
                    blot[j] = id;
                    stack.push_back(j);
                }
            }
        }
        sizes.push_back(size);
    }
    Mask largest{mask.width, mask.height, std::vector<char>(mask.cells.size())};
    // A picture without ink gives an empty mask, which traceEdge turns into an empty outline.
    if (sizes.empty()) return largest;
    const int id = static_cast<int>(std::ranges::max_element(sizes) - sizes.begin());
    for (std::size_t i = 0; i < blot.size(); ++i) largest.cells[i] = blot[i] == id;
    return largest;
}

/// The eight neighbours, clockwise on the screen from the east.
constexpr std::array<std::pair<int, int>, 8> kAround{
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

int directionOf(int dx, int dy) {
    for (int d = 0; d < 8; ++d) {
        if (kAround[d] == std::pair{dx, dy}) return d;
    }
    return 0;
}

/// The pixels along the edge of the blot, by following it with the outside always on the same hand.
std::vector<Point> traceEdge(const Mask& mask) {
    // The search goes row by row, so it finds the leftmost ink pixel of the top row that has any.
    // The pixel to its west is empty, as the walk below needs.
    const auto first = std::ranges::find(mask.cells, 1);
    if (first == mask.cells.end()) return {};
    const int startX = static_cast<int>((first - mask.cells.begin()) % mask.width);
    const int startY = static_cast<int>((first - mask.cells.begin()) / mask.width);

    std::vector<Point> edge{{startX + 0.5, startY + 0.5}};
    int x = startX, y = startY;
    int back = 4;  // the first pixel is entered from the west, where there is no ink
    const std::size_t most = mask.cells.size() * 4;
    while (edge.size() < most) {
        bool moved = false;
        // Looks clockwise round the pixel, starting just after the empty neighbour `back`. A lone
        // pixel finds nothing and stays an outline of one point.
        for (int turn = 1; turn <= 8 && !moved; ++turn) {
            const int d = (back + turn) % 8;
            const int nx = x + kAround[d].first, ny = y + kAround[d].second;
            if (!mask.at(nx, ny)) continue;
            // The neighbour looked at just before the ink was empty, and it becomes the new
            // `back`. Going east from (5, 5) to (6, 5), that was (6, 4), which lies north of the
            // new pixel.
            const auto [px, py] = kAround[(d + 7) % 8];
            back = directionOf(x + px - nx, y + py - ny);
            x = nx;
            y = ny;
            moved = true;
        }
        if (!moved || (x == startX && y == startY)) break;
        edge.push_back({x + 0.5, y + 0.5});
    }
    return edge;
}

/// Twice the area, positive where the ring goes clockwise on a screen whose y points down.
double signedArea(const std::vector<Point>& ring) {
    // The unit square (0, 0), (1, 0), (1, 1), (0, 1) gives 2.
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % ring.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

/// Below this many corners, each is weighed against all the others.
constexpr int kFew = 160;

/// Takes a crowded corner ahead of any other, however sharp it is.
constexpr double kCrowded = 1e12;

double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

double triangleArea(const Point& a, const Point& b, const Point& c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

/// Whether two segments cross at a point inside both.
bool segmentsCross(const Point& a, const Point& b, const Point& c, const Point& d) {
    const auto side = [](const Point& p, const Point& q, const Point& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    // The comparisons are strict, so segments that only touch, or share an end, don't cross.
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    // This is the square of the length. Where both ends coincide it is 0, and the distance to that
    // one point is taken.
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

}  // namespace

std::vector<Point> outlineOf(const Bitmap& picture, int smoothing) {
    std::vector<Point> edge = traceEdge(largestBlot(smoothInk(picture, smoothing)));
    if (signedArea(edge) < 0) std::ranges::reverse(edge);
    return edge;
}

// A rank is the number of corners present when a corner went, itself included. Of five corners,
// the first to go gets 5 and the second 4, and the three that stay keep 0. rank_ takes its size
// from outline_, which must therefore be initialised first.
Corners::Corners(std::vector<Point> outline, double gap) : outline_(std::move(outline)), rank_(outline_.size(), 0) {
    const int n = static_cast<int>(outline_.size());
    std::vector<int> previous(n), next(n), version(n, 0);
    for (int i = 0; i < n; ++i) {
        previous[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    // Takes the corner out of the ring of links. Its own links stay as they were, and the loop
    // below still uses them to find its two neighbours.
    const auto remove = [&](int i, int remaining) {
        rank_[i] = remaining;
        next[previous[i]] = next[i];
        previous[next[i]] = previous[i];
    };
    const auto area = [&](int i) { return triangleArea(outline_[previous[i]], outline_[i], outline_[next[i]]); };

    // While there are many, the flattest corner goes first, but one close to a neighbour before any other.
    const auto wear = [&](int i) {
        const double nearest =
            std::min(distance(outline_[previous[i]], outline_[i]), distance(outline_[i], outline_[next[i]]));
        // Subtracting a constant, rather than returning one, keeps crowded corners in order of
        // area among themselves.
        return nearest < gap ? area(i) - kCrowded : area(i);
    };
    using Entry = std::tuple<double, int, int>;
    // The smallest value comes out first. Entries can't be changed in the queue, so a corner whose
    // neighbours change gets a new entry with a higher version, and the old one is skipped when it
    // comes up.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (int i = 0; i < n; ++i) queue.emplace(wear(i), i, 0);
    int remaining = n;
    while (remaining > kFew && !queue.empty()) {
        const auto [importance, i, v] = queue.top();
        queue.pop();
        if (v != version[i] || rank_[i] != 0) continue;
        remove(i, remaining--);
        // Only these two have new neighbours, so only they are weighed again, after the links have
        // been changed.
        for (const int j : {previous[i], next[i]}) queue.emplace(wear(j), j, ++version[j]);
    }

    // Among the few left, one that is close to any other goes first: the two sides of a thin leg would hide each
    // other's numbers.
    std::vector<int> left;
    for (int i = 0; i < n; ++i) {
        if (rank_[i] == 0) left.push_back(i);
    }
    roomy_ = remaining;
    // Where wearing a corner away would make the line between its neighbours cross another, the next best goes.
    const auto crossesAnother = [&](int i) {
        const Point &a = outline_[previous[i]], &b = outline_[next[i]];
        for (const int j : left) {
            const int k = next[j];
            // Leaves out the two sides that meet at the corner itself and the two that share an
            // end with the new line.
            if (j == i || k == i || j == next[i] || k == previous[i]) continue;
            if (segmentsCross(a, b, outline_[j], outline_[k])) return true;
        }
        return false;
    };
    // Three corners are the least that enclose an area. An outline of three points or fewer loses
    // none.
    while (remaining > 3) {
        std::vector<std::pair<double, int>> candidates;
        bool crowded = false;
        for (const int i : left) {
            double nearest = gap;
            for (const int j : left) {
                if (j != i) nearest = std::min(nearest, distance(outline_[i], outline_[j]));
            }
            crowded = crowded || nearest < gap;
            candidates.emplace_back(nearest < gap ? area(i) - kCrowded : area(i), i);
        }
        // Crowded corners sort ahead through their large negative values, then the flattest come
        // first.
        std::ranges::sort(candidates);
        const auto keepsApart =
            std::ranges::find_if(candidates, [&](const auto& c) { return !crossesAnother(c.second); });
        // If every removal would make a crossing, the first candidate goes all the same, so that
        // each round takes one corner away.
        const int worst = (keepsApart != candidates.end() ? *keepsApart : candidates.front()).second;
        // The last crowded round decides: if 20 corners are crowded and 19 are not, this stays at
        // 19.
        if (crowded) roomy_ = remaining - 1;
        remove(worst, remaining--);
        std::erase(left, worst);
    }
}

// Ranks above 0 start at 4, so a count below 3 still keeps three corners, and one as large as the
// outline keeps them all.
std::vector<bool> Corners::keptAt(int count) const {
    std::vector<bool> kept(rank_.size());
    for (std::size_t i = 0; i < rank_.size(); ++i) kept[i] = rank_[i] == 0 || rank_[i] <= count;
    return kept;
}

std::vector<Point> Corners::keep(int count) const {
    const std::vector<bool> kept = keptAt(count);
    std::vector<Point> corners;
    for (std::size_t i = 0; i < outline_.size(); ++i) {
        if (kept[i]) corners.push_back(outline_[i]);
    }
    return corners;
}

// The mean distance of the outline's points from the shape drawn through the kept corners. Kept
// points count as 0: with 10 of 100 kept and the others 0.5 away, the result is 0.45.
double Corners::strayOf(int count) const {
    const std::vector<bool> kept = keptAt(count);
    const std::size_t n = outline_.size();
    const std::size_t first = std::ranges::find(kept, true) - kept.begin();
    double sum = 0;
    std::size_t from = first;
    // Starts after the first kept corner and ends on it, so the side that closes the ring is
    // measured too.
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = (first + step) % n;
        if (!kept[i]) continue;
        for (std::size_t j = (from + 1) % n; j != i; j = (j + 1) % n)
            sum += distanceToSegment(outline_[j], outline_[from], outline_[i]);
        from = i;
    }
    return sum / static_cast<double>(n);
}

// Rotates the ring without changing its order, so its direction stays the same.
std::vector<Point> fromTheTop(std::vector<Point> corners) {
    if (corners.empty()) return corners;
    double middle = 0;
    for (const Point& p : corners) middle += p.x / static_cast<double>(corners.size());
    const double top = std::ranges::min(corners, {}, &Point::y).y;
    constexpr double kAsHigh = 12;
    // Corners up to 12 below the highest compete by how near they are to the middle; the others
    // start at 1e9 and lose. With the middle at 100, (95, 20) beats (40, 10), while (100, 30) is
    // too low.
    const auto start = std::ranges::min_element(
        corners, {}, [&](const Point& p) { return p.y - top <= kAsHigh ? std::abs(p.x - middle) : 1e9 + p.y; });
    std::rotate(corners.begin(), start, corners.end());
    return corners;
}

}  // namespace plimble::content
