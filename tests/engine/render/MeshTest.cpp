/*
 * Tests the built-in meshes and the OBJ reader for triangle counts, sizes and the direction faces
 * point. The helper expectOutwardWinding carries the shared rule on winding and is applied to
 * generated and loaded meshes alike. OBJ texts are parsed from strings, with the file name passed
 * along only so that error messages can quote it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/MeshPrimitives.h"
#include "engine/render/ObjLoader.h"

using namespace engine;

namespace {

// Every triangle must be counter-clockwise seen from outside in our left-handed world, i.e.
// its cross product points against the stored normal, or the renderer culls the wrong side.
void expectOutwardWinding(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    // Writing t + 2 < size() keeps all three reads in range and also holds for an empty mesh,
    // where size() - 2 would wrap around.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const Vertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
        glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        // Strictly below zero, so a triangle without area fails as well. Only the first corner's
        // normal is compared. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_LT(glm::dot(cross, a.normal), 0) << mesh.name() << " triangle " << t / 3;
        ASSERT_NEAR(glm::length(a.normal), 1.0f, 1e-4f) << mesh.name();
    }
}

}  // namespace

TEST(MeshPrimitives, CountsBoundsAndWinding) {
    struct Case {
        std::shared_ptr<Mesh> mesh;
        size_t triangles;
        glm::vec3 size;
    };
    // The cylinder's 8 * 4 is two side triangles and one in each cap per segment, 32 in all. The
    // half pipe's size follows from its first two arguments: 2 * (2 + 0.5) = 5 wide and 2 + 0.5 =
    // 2.5 high. A quad is flat in z, a plane in y.
    Case cases[] = {
        {MeshPrimitives::box({2, 3, 4}), 12, {2, 3, 4}},
        {MeshPrimitives::wedge({1, 2, 3}), 8, {1, 2, 3}},
        {MeshPrimitives::cylinder(0.5f, 2, 8), 8 * 4, {1, 2, 1}},
        {MeshPrimitives::halfPipe(2, 0.5f, 6, 6), 6 * 8 + 4, {5, 2.5f, 6}},
        {MeshPrimitives::quad(2, 1), 2, {2, 1, 0}},
        {MeshPrimitives::plane(3, 5), 2, {3, 0, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mesh->triangleCount(), c.triangles) << c.mesh->name();
        glm::vec3 size = c.mesh->bounds().size();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(size[i], c.size[i], 0.02f) << c.mesh->name() << " axis " << i;
        glm::vec3 centre = c.mesh->bounds().center();
        EXPECT_NEAR(glm::length(centre), 0.0f, 0.02f) << c.mesh->name() << " is not centred";
        expectOutwardWinding(*c.mesh);
    }
}

// With 12 segments and 6 rings, the two pole rings give 24 triangles and the four between them 96,
// 120 in total.
TEST(MeshPrimitives, SphereIsRoundAndHasNoDegenerateTriangles) {
    auto sphere = MeshPrimitives::sphere(1, 12, 6);
    // Poles use one triangle per segment, the other rings two.
    EXPECT_EQ(sphere->triangleCount(), size_t(12 * 2 + 12 * 2 * 4));
    for (const auto& v : sphere->vertices()) EXPECT_NEAR(glm::length(v.position), 1.0f, 1e-5f);
    const auto& v = sphere->vertices();
    const auto& idx = sphere->indices();
    for (size_t t = 0; t < idx.size(); t += 3) {
        glm::vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        glm::vec3 cross = glm::cross(b - a, c - a);
        // The sphere is centred on the origin, so the middle of a triangle already points outwards
        // and can stand in for a normal. A triangle collapsed at a pole has a zero cross product
        // and fails too.
        ASSERT_LT(glm::dot(cross, (a + b + c) / 3.0f), 0) << "triangle " << t / 3 << " faces inwards";
    }
}

TEST(MeshPrimitives, WedgeRisesTowardsPlusZ) {
    auto wedge = MeshPrimitives::wedge({1, 1, 1});
    for (const auto& v : wedge->vertices()) {
        // A wedge of size 1 centred on the origin reaches from -0.5 to 0.5, so this picks the top
        // edge with a little room for rounding.
        if (v.position.y > 0.49f) {
            EXPECT_GT(v.position.z, 0.49f) << "the high edge belongs at +z";
        }
    }
}

TEST(ObjLoader, ReadsPolygonsNegativeIndicesAndFollowsGivenNormals) {
    // A unit quad facing +y listed clockwise seen from above, with +y normals: the loader must
    // re-wind it so the face the normals name is the front.
    const char* text =
        "# quad\n"
        "v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\n"
        "vt 0 0\nvt 1 1\n"
        "vn 0 1 0\n"
        "f 1/1/1 2/2/1 3/2/1 -1/1/1\n";
    // The index -1 counts back from the newest vertex and so means the fourth one. The
    // four-cornered face is split into two triangles.
    auto mesh = ObjLoader::parse(text, "quad.obj");
    ASSERT_TRUE(mesh) << mesh.error();
    EXPECT_EQ((*mesh)->triangleCount(), 2u);
    expectOutwardWinding(**mesh);
    EXPECT_EQ((*mesh)->vertices()[1].uv, glm::vec2(1, 1));
}

TEST(ObjLoader, WithoutNormalsMakesFlatOnesFromTheWinding) {
    // The cross product of the edges (0,1,0) and (1,0,0) is (0,0,-1). In this winding the normal
    // is its opposite, +z.
    auto mesh = ObjLoader::parse("v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n", "tri.obj");
    ASSERT_TRUE(mesh) << mesh.error();
    // Seen from +z (x running to the left) these corners go counter-clockwise: the face looks to +z.
    EXPECT_NEAR((*mesh)->vertices()[0].normal.z, 1.0f, 1e-5f);
    expectOutwardWinding(**mesh);
}

TEST(ObjLoader, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // OBJ indices start at 1, which makes 0 an error just like 7 with two vertices. A file without
    // faces has no single line to blame, so that message carries only the name.
    Case cases[] = {
        {"v 0 0 0\nv 1 0 0\nf 1 2 7\n", "bad.obj line 3: face refers to vertex '7'"},
        {"v 0 0\n", "bad.obj line 1: 'v' needs 3 numbers"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n", "bad.obj line 4: face has fewer than 3 corners"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/5 2 3\n", "texture coordinate '5'"},
        {"v 0 0 0\n", "bad.obj: no faces"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "vertex '0'"},
    };
    for (const Case& c : cases) {
        auto mesh = ObjLoader::parse(c.text, "bad.obj");
        ASSERT_FALSE(mesh) << c.text;
        EXPECT_NE(mesh.error().find(c.fragment), std::string::npos) << mesh.error();
    }
    auto missing = ObjLoader::load("/nonexistent/model.obj");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("/nonexistent/model.obj"), std::string::npos);
}
