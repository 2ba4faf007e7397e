// Reading and setting values by name for the console.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <sstream>

#include "engine/app/App.h"
#include "engine/console/Console.h"
#include "engine/input/PointerTargets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ember {

namespace {
// Strings come out quoted, the form Compare takes the quotes off again. The return after the
// switch is for a kind outside the enum.
std::string PrintStore(const StoreValue& v) {
    switch (v.kind) {
        case StoreKind::Int:
            return std::to_string(v.intValue);
        case StoreKind::Float:
            return FormatFloat(v.floatValue);
        case StoreKind::String:
            return QuoteString(v.stringValue);
    }
    return {};
}

// A Button has the only say on its node; other targets are asked just when there is none. This
// tells whether the node would take a press, not whether something lies over it, which ClickCheck
// tests.
bool Pressable(const Node& n) {
    if (!n.ActiveInHierarchy()) return false;
    if (auto* b = n.Get<Button>()) return b->Pressable();
    for (const auto& b : n.Behaviours())
        if (auto* p = dynamic_cast<const PointerTarget*>(b.get()))
            if (b->enabled && p->AcceptsPress()) return true;
    return false;
}

// The colours of pixels of a PNG (screenshots the script took), x from the left and y from the
// top in pixels, each the mean over the square of the given radius around it (textured ground
// differs from pixel to pixel; its mean hardly does). Empty when the file cannot be read or a
// square reaches outside it.
std::vector<std::array<int, 3>> PixelsOf(const std::string& file, const std::vector<int>& xy,
                                         int radius, std::string& why) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // Converting gives 32 bits a pixel in one known order, whatever the PNG held, and the shifts
    // below depend on that. The conversion makes a new surface, so the loaded one is freed right
    // after. A null s covers both a failed load and a failed conversion.
    SDL_Surface* s =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!s) return why = "cannot read " + file, std::vector<std::array<int, 3>>{};
    std::vector<std::array<int, 3>> out;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        int x = xy[i], y = xy[i + 1];
        // The whole square has to fit, not just its centre: with radius 7 and a width of 100, x
        // may run from 7 to 92.
        if (x - radius < 0 || y - radius < 0 || x + radius >= s->w || y + radius >= s->h) {
            why = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside " + file;
            out.clear();
            break;
        }
        std::array<int, 3> sum{0, 0, 0};
        for (int dy = -radius; dy <= radius; ++dy) {
            // pitch is in bytes and can be more than four times the width, so the row is found
            // with byte arithmetic before it is read as 32-bit pixels.
            auto* row = static_cast<const uint8_t*>(s->pixels) + (y + dy) * s->pitch;
            for (int dx = -radius; dx <= radius; ++dx) {
                uint32_t p = reinterpret_cast<const uint32_t*>(row)[x + dx];
                sum[0] += static_cast<int>((p >> 16) & 255);
                sum[1] += static_cast<int>((p >> 8) & 255);
                sum[2] += static_cast<int>(p & 255);
            }
        }
        // Radius 7 gives 225 pixels, so a channel sums to at most 57375. The division rounds the
        // mean down.
        int n = (2 * radius + 1) * (2 * radius + 1);
        out.push_back({sum[0] / n, sum[1] / n, sum[2] / n});
    }
    // The break for a square outside the picture ends up here too, so the surface is freed on both
    // ways out.
    SDL_FreeSurface(s);
    return out;
}

// "pixel FILE X Y" gives the colour as #rrggbb; "pixeldiff FILE X1 Y1 X2 Y2" how far apart two
// spots are (15 x 15 pixels each), and "pixeldiff FILE X Y #rrggbb" how far a spot is from a
// colour (the largest difference of a channel, 0 to 255).
std::optional<std::string> EvalPixels(const std::string& expr, std::string& why) {
    std::istringstream in(expr);
    std::string what, file, token;
    in >> what >> file;
    std::vector<int> xy;
    std::optional<std::array<int, 3>> colour;
    // Tokens are sorted by their form, not their place: seven characters starting with # are a
    // colour, whole numbers are coordinates in the order they come.
    while (in >> token) {
        unsigned rgb = 0;
        int64_t v = 0;
        if (token.size() == 7 && token[0] == '#' &&
            std::sscanf(token.c_str() + 1, "%6x", &rgb) == 1)
            colour =
                std::array<int, 3>{static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 255),
                                   static_cast<int>(rgb & 255)};
        else if (ParseInt(token, v))
            xy.push_back(static_cast<int>(v));
        else
            xy.push_back(-1), xy.push_back(-1), xy.push_back(-1);  // spoils the count below
    }
    // pixel takes one spot and no colour; pixeldiff takes two spots, or one spot and a colour.
    bool ok = what == "pixel" ? xy.size() == 2 && !colour
                              : (xy.size() == 4 && !colour) || (xy.size() == 2 && colour);
    if (file.empty() || !ok)
        return why = what == "pixel" ? "usage: pixel FILE X Y"
                                     : "usage: pixeldiff FILE X1 Y1 X2 Y2 (or X Y #rrggbb)",
               std::nullopt;
    // pixel reads a single pixel exactly, while pixeldiff averages around each spot.
    auto px = PixelsOf(Unquote(file), xy, what == "pixel" ? 0 : 7, why);
    if (px.empty()) return std::nullopt;
    // The given colour takes the place of the second spot, so both forms of pixeldiff compare
    // px[0] with px[1].
    if (colour) px.push_back(*colour);
    if (what == "pixel") {
        // Holds the #, six digits and the closing zero; each channel is at most 255, so two digits
        // are enough.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", px[0][0], px[0][1], px[0][2]);
        return std::string(hex);
    }
    int d = 0;
    // The largest channel decides, not the sum: #102030 against #14283a differs by 4, 8 and 10 and
    // gives 10.
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(px[0][c] - px[1][c]));
    return std::to_string(d);
}

// v is written only on success.
bool IsNumber(const std::string& s, double& v) {
    float f = 0;
    if (!ParseFloat(s, f)) return false;
    v = f;
    return true;
}
}  // namespace

// The prefixes are tried in turn, each with its trailing space, and what matches none is read as
// Class.field. Node lookups and fields use the current scene without a check, so a scene must be
// loaded; the commands that get here ask for one in their table row.
std::optional<std::string> Console::Evaluate(const std::string& expr, std::string& why) {
    // skip is the length of the prefix, so 5 for "text ". Find puts the reason in why, which lets
    // callers return nothing straight away.
    auto node = [&](std::size_t skip) -> Node* {
        return app_.CurrentScene()->Find(Unquote(expr.substr(skip)), &why);
    };
    if (expr.rfind("text ", 0) == 0) {
        Node* n = node(5);
        if (!n) return std::nullopt;
        auto* l = n->Get<Label>();
        if (!l) return why = n->Path() + " has no text", std::nullopt;
        return QuoteString(l->text);
    }
    if (expr.rfind("shown ", 0) == 0) {
        Node* n = node(6);
        if (!n) return std::nullopt;
        return std::string(n->ActiveInHierarchy() ? "true" : "false");
    }
    if (expr.rfind("pressable ", 0) == 0) {
        Node* n = node(10);
        if (!n) return std::nullopt;
        return std::string(Pressable(*n) ? "true" : "false");
    }
    if (expr.rfind("pref ", 0) == 0) return EvalPref(Unquote(expr.substr(5)), why);
    // Without a hook the answer is true, so a script that waits for the sounds does not run into
    // its time limit.
    if (expr == "sounds ready")
        return std::string(!soundsReady || soundsReady() ? "true" : "false");
    if (expr.rfind("pixel ", 0) == 0 || expr.rfind("pixeldiff ", 0) == 0)
        return EvalPixels(expr, why);
    return EvalField(expr, why, nullptr);
}

// The catalogue comes first, so a key it knows is printed as the game would read it, which may
// differ from the stored row. Other keys print the row as it is stored.
std::optional<std::string> Console::EvalPref(const std::string& key, std::string& why) {
    std::optional<PrefInfo> info = prefCatalogue ? prefCatalogue(key) : std::nullopt;
    if (info) return PrintStore(info->read);
    if (const StoreValue* v = app_.Store().Find(key)) return PrintStore(*v);
    why = "\"" + key + "\" is not a profile key";
    return std::nullopt;
}

// Serves both reading and setting: a null setValue reads. For Menu/Panel:Bag.items[2].size the
// node is Menu/Panel, the class Bag, the field items, the index 2, and the size of that element is
// asked for. Without a path the class is looked for in the scene and then among the persistent
// nodes.
std::optional<std::string> Console::EvalField(const std::string& expr, std::string& why,
                                              const std::string* setValue) {
    Scene& scene = *app_.CurrentScene();
    std::string rest = expr;
    Behaviour* b = nullptr;
    std::size_t colon = rest.rfind(':');
    // The search starts at the last colon, so dots in the node's path are not taken for the one
    // before the field.
    std::size_t dot = rest.find('.', colon == std::string::npos ? 0 : colon);
    if (dot == std::string::npos) return why = "\"" + expr + "\" is not Class.field", std::nullopt;
    std::string cls = rest.substr(colon == std::string::npos ? 0 : colon + 1,
                                  dot - (colon == std::string::npos ? 0 : colon + 1));
    if (colon != std::string::npos) {
        Node* n = scene.Find(rest.substr(0, colon), &why);
        if (!n) return std::nullopt;
        b = n->FindBehaviour(cls);
        if (!b) return why = n->Path() + " has no " + cls, std::nullopt;
    } else {
        b = scene.FindBehaviour(cls, &why);
        if (!b) {
            // The second search writes its reason elsewhere, so when both fail the message is the
            // one from the scene.
            std::string alsoWhy;
            b = app_.Persistent().FindBehaviour(cls, &alsoWhy);
        }
        if (!b) return std::nullopt;
    }
    // field, then [i] indexes, then an optional .size
    std::string path = rest.substr(dot + 1);
    // For a plain field this is npos: substr then takes the whole rest and the loop below does not
    // run.
    std::size_t end = path.find_first_of("[.");
    std::string field = path.substr(0, end);
    std::vector<int> idx;
    bool size = false;
    std::size_t i = end;
    // Takes any number of indexes in a row, but .size only as the very last part. Whether an index
    // is in range is not tested here; the field's accessor gets the list and answers through
    // op.error.
    while (i != std::string::npos && i < path.size()) {
        if (path[i] == '[') {
            std::size_t close = path.find(']', i);
            int64_t n = 0;
            if (close == std::string::npos || !ParseInt(path.substr(i + 1, close - i - 1), n))
                return why = "bad index in \"" + expr + "\"", std::nullopt;
            idx.push_back(static_cast<int>(n));
            i = close + 1;
        } else if (path.compare(i, 5, ".size") == 0 && i + 5 == path.size()) {
            size = true;
            break;
        } else {
            return why = "cannot read \"" + path.substr(i) + "\" in \"" + expr + "\"", std::nullopt;
        }
    }
    const FieldInfo* f = b->GetClassInfo().Find(field);
    if (!f) return why = cls + " has no field \"" + field + "\"", std::nullopt;
    // op.text goes both ways: it carries the new value in for a set and the printed value out for
    // a read.
    FieldOp op;
    op.kind = setValue ? FieldOp::Set : size ? FieldOp::Size : FieldOp::Get;
    if (setValue) op.text = *setValue;
    if (!f->access(b, idx, op)) return why = expr + " " + op.error, std::nullopt;
    return op.text;
}

// A value for "pref KEY" goes to the store, and everything else goes through EvalField. The kind
// comes from the catalogue or the stored row, never from how the value looks, so a key known to
// neither is refused.
bool Console::Assign(const std::string& expr, const std::string& value, std::string& why) {
    if (expr.rfind("pref ", 0) == 0) {
        std::string key = Unquote(expr.substr(5));
        std::optional<PrefInfo> info = prefCatalogue ? prefCatalogue(key) : std::nullopt;
        // The catalogue's kind first: a row of another kind gives way to it.
        std::optional<StoreKind> kind =
            info ? std::optional<StoreKind>(info->kind) : app_.Store().KindOf(key);
        if (!kind) return why = "\"" + key + "\" is not a profile key: use pref set", false;
        StoreValue v;
        float f = 0;
        int64_t n = 0;
        // Each number is parsed inside its condition, so one that does not parse falls through to
        // the last branch and nothing is stored.
        if (*kind == StoreKind::String)
            v = StoreValue::String(Unquote(value));
        else if (*kind == StoreKind::Float && ParseFloat(value, f))
            v = StoreValue::Float(f);
        else if (*kind == StoreKind::Int && ParseInt(value, n))
            v = StoreValue::Int(static_cast<int32_t>(n));
        else
            return why = value + " is not a " + StoreKindName(*kind), false;
        app_.Store().Set(key, v);
        return true;
    }
    // Success is having a result at all; an empty text still counts.
    return EvalField(expr, why, &value).has_value();
}

// Brings numbers, true/false and strings down to one sign c, then applies the operator to it. The
// return value says whether the two could be compared and ok holds the answer, so callers can tell
// a bad line from an unmet expectation.
bool Console::Compare(const std::string& actual, const std::string& op, const std::string& want,
                      bool& ok, std::string& why) {
    double a = 0, w = 0;
    int c = 0;
    if (IsNumber(actual, a) && IsNumber(Unquote(want), w)) {
        // Floats print in shortest form; compare them as floats, not as decimal text.
        double tol = 1e-6 * std::max({1.0, std::abs(a), std::abs(w)});
        // The tolerance grows with the larger value and is at least 1e-6: near 1000 it is 0.001,
        // so 1000.0005 equals 1000. Values that close also make <= and >= true and < and > false.
        c = std::abs(a - w) <= tol ? 0 : (a < w ? -1 : 1);
    } else if (actual == "true" || actual == "false") {
        if (want != "true" && want != "false")
            return why = "compare true/false with true or false", false;
        if (op != "==" && op != "!=") return why = "true/false compare only with == or !=", false;
        c = actual == want ? 0 : 1;
    } else {
        // Strings are ordered by character code, so capitals come before small letters: "Zed" <
        // "apple".
        std::string x = Unquote(actual), y = Unquote(want);
        c = x == y ? 0 : (x < y ? -1 : 1);
    }
    // The last branch stands for >= and would take any other text as well, so op has to be checked
    // first, as Expect and Until do with IsOp.
    ok = op == "=="   ? c == 0
         : op == "!=" ? c != 0
         : op == "<"  ? c < 0
         : op == "<=" ? c <= 0
         : op == ">"  ? c > 0
                      : c >= 0;
    return true;
}

}  // namespace ember
