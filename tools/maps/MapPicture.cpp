/*
 * Draws a finished map as SVG, layer by layer in the order of the description, so that later
 * layers cover earlier ones. A layer shows a region, the objects with a mark or, with neither, a
 * fill of the whole sheet. Sheet turns world points into pixels and collects the elements in
 * `body`, which Svg wraps at the end.
 */
#include "maps/MapPicture.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Constants.h"

namespace {

using engine::Node;

class Sheet {
public:
    explicit Sheet(int level) : extent(Constants::sceneDituWHMap.at(level)) {}

    void Fill(const Node& layer) {
        body += fmt::format(R"(  <rect width="{}" height="{}"{}/>)"
                            "\n",
                            extent.width, extent.height, Paint(layer));
    }

    void Draw(const Region& region, const Node& layer) {
        std::string path;
        // All shapes join one path element, so a half-transparent fill is not laid twice where
        // they overlap.
        for (const Shape& shape : region.shapes) {
            // A shape of one point is a disc; the others are lines through their points. SVG fills
            // an open line as if it were closed, but strokes it open.
            if (shape.points.size() == 1) {
                path += Disc(shape.points.front(), shape.radius);
                continue;
            }
            for (const Point& point : shape.points) path += (&point == shape.points.data() ? 'M' : 'L') + At(point);
            if (shape.closed) path += 'Z';
        }
        Trace(path, layer);
    }

    /// Far ones first, so that near ones overlap them.
    void Draw(std::vector<Point> places, const Node& layer) {
        // `y` holds the world's z, and larger values lie higher in the picture. The stable sort
        // keeps objects at the same depth in the order they were placed.
        std::ranges::stable_sort(places, std::greater(), &Point::y);
        for (const Point place : places) {
            const Node* glyph = layer.Find("glyph");
            // The glyph is path data that continues from the object's place, so its commands
            // should be relative (lower case), and its lengths are pixels, not world units.
            Trace(glyph ? 'M' + At(place) + glyph->AsText() : Disc(place, layer["radius"].AsFloat()), layer);
        }
    }

    std::string Svg() const {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}")"
                           R"( stroke-linejoin="round" stroke-linecap="round">)"
                           "\n{2}</svg>\n",
                           extent.width, extent.height, body);
    }

private:
    // Pixels to the world unit, for each axis on its own. Where the two differ, a disc becomes an
    // ellipse.
    Point Scale() const {
        return {extent.width / (extent.right - extent.left), extent.height / (extent.top - extent.bottom)};
    }

    std::string At(Point point) const {
        // SVG counts y downwards, so it is measured from the top. With left -50, top 30 and 10
        // pixels to the unit, the point (10, 20) lands at 600, 100.
        const Point on = Point(point.x - extent.left, extent.top - point.y) * Scale();
        return fmt::format("{:.1f} {:.1f}", on.x, on.y);
    }

    std::string Disc(Point center, float radius) const {
        const Point half = Scale() * radius;
        // Starts at the leftmost point and goes round in two half arcs, since SVG draws nothing
        // for a single arc that ends where it starts.
        return fmt::format("M{0}a{1:.1f} {2:.1f} 0 1 0 {3:.1f} 0a{1:.1f} {2:.1f} 0 1 0 -{3:.1f} 0Z",
                           At(center - Point(radius, 0)), half.x, half.y, 2 * half.x);
    }

    static std::string Paint(const Node& layer) {
        const Node* fill = layer.Find("fill");
        // Written out even without a fill, because SVG would otherwise paint the shape black.
        std::string paint = fmt::format(R"( fill="{}")", fill ? fill->AsText() : "none");
        if (const Node* stroke = layer.Find("stroke")) {
            paint += fmt::format(R"( stroke="{}" stroke-width="{}")", stroke->AsText(), layer["width"].AsFloat());
        }
        return paint;
    }

    void Trace(const std::string& path, const Node& layer) {
        body += fmt::format(R"(  <path d="{}"{}/>)"
                            "\n",
                            path, Paint(layer));
    }

    MapExtent extent;
    std::string body;
};

}  // namespace

std::string DrawMapPicture(const MapBuilder& map, const Node& layers) {
    Sheet sheet(map.Level());
    for (const Node& layer : layers.AsList()) {
        layer.AllowOnly({"region", "mark", "fill", "stroke", "width", "radius", "glyph"});
        if (const Node* region = layer.Find("region")) {
            sheet.Draw(map.RegionNamed(*region), layer);
        } else if (const Node* mark = layer.Find("mark")) {
            std::vector<Point> places;
            for (const Placed& object : map.Objects()) {
                if (!object.cleared && object.mark == mark->AsText()) places.push_back(object.at);
            }
            sheet.Draw(std::move(places), layer);
        } else {
            sheet.Fill(layer);
        }
    }
    return sheet.Svg();
}
