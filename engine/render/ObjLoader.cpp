/*
 * Turns OBJ text into a Mesh in one pass over the lines. Attribute lines append to growing arrays
 * and a face line looks up what has been read so far, so attributes must come before the faces
 * that use them. Faces are fanned into triangles, and the winding is settled for each triangle on
 * its own. The first bad number or index ends the parse with a failure that names the line. load()
 * reads a whole file and passes its text to parse().
 */
#include "engine/render/ObjLoader.h"

#include <charconv>
#include <fstream>
#include <glm/geometric.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

namespace {

using MeshResult = Result<std::shared_ptr<Mesh>>;

// Cuts the next word off the front of line, so repeated calls walk through it. An empty result
// means the line is used up. Counting \r as a blank lets files with CRLF line ends parse the same
// way.
std::string_view nextToken(std::string_view& line) {
    size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    size_t end = line.find_first_of(" \t\r", start);
    std::string_view token = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
    return token;
}

bool parseFloat(std::string_view token, float& out) {
    if (token.empty()) return false;
    // std::from_chars for float is locale-free, which OBJ needs.
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    // The whole token must be consumed, so "1.5x" is refused rather than read as 1.5.
    return ec == std::errc() && ptr == token.data() + token.size();
}

bool parseIndex(std::string_view token, int count, int& out) {
    if (token.empty()) return false;
    int value = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || ptr != token.data() + token.size() || value == 0) return false;
    // OBJ indices start at 1, and negative ones count back from the newest entry. With count 8, 1
    // becomes 0, 8 becomes 7 and -1 becomes 7, while 9 and -9 fall outside 0..7 and are refused.
    value = value > 0 ? value - 1 : count + value;
    if (value < 0 || value >= count) return false;
    out = value;
    return true;
}

// Appending piece by piece keeps GCC 12's -Wrestrict false positive on "lit" + string away.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (auto p : parts) out.append(p);
    return out;
}

// One face corner as zero-based indices; -1 marks a texture coordinate or normal the file left
// out.
struct Corner {
    int v = -1, vt = -1, vn = -1;
};

}  // namespace

MeshResult ObjLoader::parse(std::string_view text, std::string_view name) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Corner> corners;
    int lineNumber = 0;
    auto fail = [&](const std::string& what) {
        return MeshResult::failure(join({name, " line ", std::to_string(lineNumber), ": ", what}));
    };

    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // A last line without a newline empties text here, which ends the loop.
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        ++lineNumber;
        // Comments are cut before the keyword is read, so a line holding just a comment counts as
        // blank but still advances lineNumber.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::string_view keyword = nextToken(line);
        if (keyword.empty()) continue;

        if (keyword == "v" || keyword == "vn" || keyword == "vt") {
            int wanted = keyword == "vt" ? 2 : 3;
            float values[3] = {0, 0, 0};
            // Numbers beyond the wanted ones are ignored: "v 1 2 3 1" reads as (1, 2, 3).
            for (int i = 0; i < wanted; ++i) {
                if (!parseFloat(nextToken(line), values[i]))
                    return fail(join({"'", keyword, "' needs ", wanted == 2 ? "2" : "3", " numbers"}));
            }
            if (keyword == "v") positions.emplace_back(values[0], values[1], values[2]);
            else if (keyword == "vn") normals.emplace_back(values[0], values[1], values[2]);
            else uvs.emplace_back(values[0], values[1]);
        } else if (keyword == "f") {
            corners.clear();
            // A corner is "v", "v/vt", "v//vn" or "v/vt/vn". For "3//5" rest is "/5", so s2 is 0,
            // tPart is empty and vt stays -1, while nPart is "5".
            for (std::string_view token = nextToken(line); !token.empty(); token = nextToken(line)) {
                Corner c;
                size_t s1 = token.find('/');
                std::string_view vPart = token.substr(0, s1);
                if (!parseIndex(vPart, int(positions.size()), c.v))
                    return fail(join({"face refers to vertex '", vPart, "' which does not exist"}));
                if (s1 != std::string_view::npos) {
                    std::string_view rest = token.substr(s1 + 1);
                    size_t s2 = rest.find('/');
                    std::string_view tPart = rest.substr(0, s2);
                    if (!tPart.empty() && !parseIndex(tPart, int(uvs.size()), c.vt))
                        return fail(join({"face refers to texture coordinate '", tPart, "' which does not exist"}));
                    if (s2 != std::string_view::npos) {
                        std::string_view nPart = rest.substr(s2 + 1);
                        if (!nPart.empty() && !parseIndex(nPart, int(normals.size()), c.vn))
                            return fail(join({"face refers to normal '", nPart, "' which does not exist"}));
                    }
                }
                corners.push_back(c);
            }
            if (corners.size() < 3) return fail("face has fewer than 3 corners");
            // Corner 0 is shared by the whole fan: four corners give triangles (0, 1, 2) and (0,
            // 2, 3). This fills the outline correctly for convex faces.
            for (size_t i = 1; i + 1 < corners.size(); ++i) {
                Corner tri[3] = {corners[0], corners[i], corners[i + 1]};
                glm::vec3 p[3] = {positions[tri[0].v], positions[tri[1].v], positions[tri[2].v]};
                glm::vec3 cr = glm::cross(p[1] - p[0], p[2] - p[0]);
                // The cross product's length is twice the triangle's area. Skipping tiny ones also
                // keeps normalize() below from dividing by zero.
                if (glm::dot(cr, cr) < 1e-20f) continue;  // degenerate: nothing to draw
                // A face listed counter-clockwise as seen from outside has, in our left-handed
                // world, the negated cross product as its outward normal.
                glm::vec3 flat = -glm::normalize(cr);
                // Normals from the file decide the winding; a corner without one borrows the first
                // corner's. Corners (0,0,0), (1,0,0), (0,1,0) have cross product (0,0,1), so flat
                // is (0,0,-1). If the file gives (0,0,1) for them, the dot product is negative,
                // two corners swap and flat turns round to match. tri is a copy, so the rest of
                // the fan is not disturbed.
                if (tri[0].vn >= 0) {
                    glm::vec3 given = normals[tri[0].vn] + normals[tri[1].vn >= 0 ? tri[1].vn : tri[0].vn] +
                                      normals[tri[2].vn >= 0 ? tri[2].vn : tri[0].vn];
                    if (glm::dot(given, flat) < 0) {
                        std::swap(tri[1], tri[2]);
                        flat = -flat;
                    }
                }
                // Each triangle gets three vertices of its own, because neighbours sharing a
                // position may need different flat normals.
                auto base = uint32_t(vertices.size());
                for (const Corner& c : tri) {
                    Vertex v;
                    v.position = positions[c.v];
                    v.normal = c.vn >= 0 ? glm::normalize(normals[c.vn]) : flat;
                    v.uv = c.vt >= 0 ? uvs[c.vt] : glm::vec2(0);
                    vertices.push_back(v);
                }
                indices.insert(indices.end(), {base, base + 1, base + 2});
            }
        }
        // Other keywords (o, g, s, usemtl, mtllib, l, p) carry nothing we draw.
    }
    // Also reached when there were faces but all of them were degenerate.
    if (indices.empty()) {
        return MeshResult::failure(join({name, ": no faces"}));
    }
    auto mesh = std::make_shared<Mesh>(std::string(name));
    mesh->set(std::move(vertices), std::move(indices));
    return mesh;
}

MeshResult ObjLoader::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return MeshResult::failure("cannot open model " + file.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The temporary string from str() lives until parse() returns, which is long enough for the
    // views parse() takes into it.
    return parse(buffer.str(), file.string());
}

}  // namespace engine
