/*
 * Finds the area an SVG element covers by sampling points along its shapes and growing a box
 * around them. SvgBounds starts with an inside-out box and hands it to Gather, which walks the
 * element tree, carries transform and stroke down by value and widens the shared corners. Gather
 * gets each shape's points in local coordinates from Outline, which sends path data and point
 * lists through PathTracer. Scanner eats its text from the front, so the order of calls must match
 * the order of the numbers.
 */
#include "tools/pack/SvgBounds.h"

#include <charconv>
#include <numbers>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtx/matrix_transform_2d.hpp>

namespace kivra {
namespace {

using Point = glm::vec2;

constexpr int kCurveSamples = 24;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// Room for anti-aliasing and for what lies between two samples of a curve.
constexpr float kMargin = 1;

/// Reads the numbers and letters of an attribute, which may be written without separators.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    // Takes as many characters as make a number, so '10-5' gives 10 and -5, and '1.5.5' gives 1.5
    // and .5. On failure only separators are consumed, and the caller can still look at what
    // follows.
    std::optional<float> Number()
    {
        SkipSeparators();
        float value = 0;
        const auto [end, error] = std::from_chars(m_text.data(), m_text.data() + m_text.size(), value);
        if (error != std::errc())
            return std::nullopt;
        m_text.remove_prefix(end - m_text.data());
        return value;
    }

    /// 0 at the end.
    char Peek()
    {
        SkipSeparators();
        return m_text.empty() ? '\0' : m_text.front();
    }

    char Character()
    {
        const char character = Peek();
        m_text.remove_prefix(character ? 1 : 0);
        return character;
    }

    // A missing number counts as 0 and also discards the rest of the text. Without that, Trace
    // would meet the same unreadable character for ever.
    float Scalar()
    {
        const auto number = Number();
        if (!number)
            m_text = {};
        return number.value_or(0);
    }

    Point Pair() { return {Scalar(), Scalar()}; }

private:
    // '+' is skipped because from_chars does not accept it. When only separators are left, min
    // turns npos into the whole length.
    void SkipSeparators() { m_text.remove_prefix(std::min(m_text.find_first_not_of(" ,+\t\r\n"), m_text.size())); }

    std::string_view m_text;
};

Point Rotated(Point point, float radians)
{
    return glm::rotate(glm::mat3(1), radians) * glm::vec3(point, 1);
}

void AddEllipse(std::vector<Point>& points, Point centre, Point radii, float tilt = 0, float from = 0,
                float sweep = kFullTurn)
{
    for (int i = 0; i <= 2 * kCurveSamples; ++i) {
        const float angle = from + sweep * float(i) / (2 * kCurveSamples);
        points.push_back(centre + Rotated(radii * Point(std::cos(angle), std::sin(angle)), tilt));
    }
}

/// Follows path data and gathers points along it.
class PathTracer {
public:
    explicit PathTracer(std::string_view data) : m_scanner(data) {}

    std::vector<Point> Trace() &&
    {
        char command = 'M';
        while (const char next = m_scanner.Peek()) {
            // Numbers without a letter repeat the last command, except that those after a move are
            // lines: 'M 0 0 5 5' moves and then draws. A close reads no numbers, so repeating it
            // would never end.
            if (std::isalpha(next))
                command = m_scanner.Character();
            else if (std::toupper(command) == 'Z')
                break;
            else if (std::toupper(command) == 'M')
                command = command == 'M' ? 'L' : 'l';
            Follow(command);
        }
        return std::move(m_points);
    }

private:
    void Follow(char command)
    {
        const Point origin = std::islower(command) ? m_at : Point(0);
        const auto point = [&] { return origin + m_scanner.Pair(); };
        // The last control point reflected in the current point, for S and T. With m_at (10, 0)
        // and m_control (8, 3) it is (12, -3); after a line both are equal, and so is the
        // reflection.
        const Point mirrored = 2.f * m_at - m_control;
        switch (std::toupper(command)) {
        case 'M':
            return Line(m_start = point());
        case 'H':
            return Line({origin.x + m_scanner.Scalar(), m_at.y});
        case 'V':
            return Line({m_at.x, origin.y + m_scanner.Scalar()});
        case 'Z':
            return Line(m_start);
        case 'C':
            return Curve({m_at, point(), point(), point()});
        case 'S':
            return Curve({m_at, mirrored, point(), point()});
        case 'Q':
            return Curve({m_at, point(), point()});
        case 'T':
            return Curve({m_at, mirrored, point()});
        case 'A':
            return Arc(origin);
        default:
            return Line(point());
        }
    }

    void Line(Point to) { m_points.push_back(m_control = m_at = to); }

    // Mixes neighbouring control points until one is left, at 24 steps along the curve. Controls
    // 0, 10, 0 give 5, 5 and then 5 at the half-way step. Takes three or four controls, as blend
    // holds no more.
    void Curve(const std::vector<Point>& controls)
    {
        for (int i = 1; i <= kCurveSamples; ++i) {
            std::array<Point, 4> blend;
            std::ranges::copy(controls, blend.begin());
            for (size_t count = controls.size() - 1; count > 0; --count)
                for (size_t k = 0; k < count; ++k)
                    blend[k] = glm::mix(blend[k], blend[k + 1], float(i) / kCurveSamples);
            m_points.push_back(blend[0]);
        }
        m_control = controls[controls.size() - 2];
        m_at = controls.back();
    }

    void Arc(Point origin)
    {
        Point radii = glm::abs(m_scanner.Pair());
        const float tilt = glm::radians(m_scanner.Scalar());
        const bool large = m_scanner.Character() == '1';
        const bool clockwise = m_scanner.Character() == '1';
        const Point to = origin + m_scanner.Pair();
        // Both cases would divide by zero below: a flat radius when scaling to the unit circle, an
        // empty chord in reach.
        if (radii.x * radii.y == 0 || to == m_at)
            return Line(to);

        // Worked out on the unit circle; radii too small to span the chord grow until they do.
        Point half = Rotated((m_at - to) / 2.f, -tilt) / radii;
        // From (0, 0) to (2, 0) with radii 0.5, half is (-2, 0) and growth is 2, so the radii
        // become 1 and the arc a half circle.
        const float growth = std::max(glm::length(half), 1.f);
        half /= growth;
        radii *= growth;
        // The centre lies at right angles to the chord. With h as the length of half, its distance
        // reach * h is sqrt(1 - h * h), and the two flags choose the side.
        const float reach = std::sqrt(std::max(1 / glm::dot(half, half) - 1, 0.f));
        const Point centre = Point(half.y, -half.x) * (large != clockwise ? reach : -reach);
        const float from = std::atan2(half.y - centre.y, half.x - centre.x);
        float sweep = std::atan2(-half.y - centre.y, -half.x - centre.x) - from;
        // The difference of the two angles may run the wrong way round. A full turn is added or
        // removed until its sign fits the flag, positive being clockwise as y points down.
        if (clockwise != (sweep > 0))
            sweep += clockwise ? kFullTurn : -kFullTurn;
        AddEllipse(m_points, (m_at + to) / 2.f + Rotated(centre * radii, tilt), radii, tilt, from, sweep);
        Line(to);
    }

    Scanner m_scanner;
    std::vector<Point> m_points;
    Point m_at{0};
    Point m_start{0};
    Point m_control{0};
};

std::vector<Point> Outline(const XmlElement& shape)
{
    const auto pair = [&](std::string_view x, std::string_view y) {
        return Point(Scanner(shape.Get(x)).Scalar(), Scanner(shape.Get(y)).Scalar());
    };
    std::vector<Point> points;
    if (shape.name == "path") {
        points = PathTracer(shape.Get("d")).Trace();
    } else if (shape.name == "polygon" || shape.name == "polyline") {
        points = PathTracer(shape.Get("points")).Trace();
    } else if (shape.name == "line") {
        points = {pair("x1", "y1"), pair("x2", "y2")};
    } else if (shape.name == "circle") {
        AddEllipse(points, pair("cx", "cy"), pair("r", "r"));
    } else if (shape.name == "ellipse") {
        AddEllipse(points, pair("cx", "cy"), pair("rx", "ry"));
    } else if (shape.name == "rect") {
        for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)})
            points.push_back(pair("x", "y") + corner * pair("width", "height"));
    }
    return points;
}

// The operation may still carry the end of the one before, as in '5) rotate', hence ends_with.
// Missing arguments become 0, so translate(5) moves only x. The count is noted before resizing
// because scale(2) means both axes.
glm::mat3 Apply(const glm::mat3& matrix, std::string_view operation, std::vector<float> arguments)
{
    const bool single = arguments.size() == 1;
    arguments.resize(6);
    const Point first(arguments[0], arguments[1]);
    if (operation.ends_with("translate"))
        return glm::translate(matrix, first);
    if (operation.ends_with("scale"))
        return glm::scale(matrix, single ? Point(first.x) : first);
    if (operation.ends_with("rotate")) {
        const Point centre(arguments[1], arguments[2]);
        return glm::translate(glm::rotate(glm::translate(matrix, centre), glm::radians(first.x)), -centre);
    }
    const float slope = std::tan(glm::radians(first.x));
    if (operation.ends_with("skewX"))
        arguments = {1, 0, slope, 1, 0, 0};
    else if (operation.ends_with("skewY"))
        arguments = {1, slope, 0, 1, 0, 0};
    return matrix *
           glm::mat3(arguments[0], arguments[1], 0, arguments[2], arguments[3], 0, arguments[4], arguments[5], 1);
}

/// What an element inherits from the groups around it.
struct Inherited {
    glm::mat3 transform{1};
    bool stroked = false;
    float strokeWidth = 1;
};

void Gather(const XmlElement& element, Inherited style, Point& low, Point& high)
{
    std::string_view transform = element.Get("transform");
    for (size_t open; (open = transform.find('(')) != std::string_view::npos;) {
        // Operations multiply from left to right, so the last one written acts on the points
        // first. SvgNumbers stops at the closing bracket.
        style.transform = Apply(style.transform, transform.substr(0, open), SvgNumbers(transform.substr(open + 1)));
        transform.remove_prefix(open + 1);
    }
    if (element.Has("stroke"))
        style.stroked = element.Get("stroke") != "none";
    style.strokeWidth = Scanner(element.Get("stroke-width")).Number().value_or(style.strokeWidth);

    const float scale = std::max(glm::length(style.transform[0]), glm::length(style.transform[1]));
    // Half of the stroke lies outside the shape. Width 4 under scale(2, 3) gives 1 + 4 * 3 / 2 = 7
    // pixels.
    const float reach = kMargin + (style.stroked ? style.strokeWidth * scale / 2 : 0);
    for (const Point local : Outline(element)) {
        const Point point = style.transform * glm::vec3(local, 1);
        low = glm::min(low, point - reach);
        high = glm::max(high, point + reach);
    }
    for (const XmlElement& child : element.children)
        Gather(child, style, low, high);
}

} // namespace

std::vector<float> SvgNumbers(std::string_view text)
{
    std::vector<float> numbers;
    Scanner scanner(text);
    while (const auto number = scanner.Number())
        numbers.push_back(*number);
    return numbers;
}

std::optional<SvgBox> SvgBounds(const XmlElement& element)
{
    // The first point replaces both corners. If low is still above high at the end, there was no
    // shape.
    Point low(std::numeric_limits<float>::max());
    Point high = -low;
    Gather(element, {}, low, high);
    if (low.x > high.x)
        return std::nullopt;
    // low is rounded down before the size is taken, so 9.4 to 11.4 becomes 9 to 12, a width of 3.
    low = glm::floor(low);
    const Point size = glm::ceil(high) - low;
    return SvgBox{low.x, low.y, size.x, size.y};
}

} // namespace kivra
