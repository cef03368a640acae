#pragma once
// Assets shared by resource path with a use count: the first user loads, later users share,
// the last release drops the cache's reference. A failed load is cached like a good one
// (an empty asset with its count), so a missing file is not searched for again and again.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

template <typename T>
class RefCountedCache {
public:
    struct Entry {
        std::shared_ptr<T> Tex;  // empty when loading failed or after release
        int RefCount = 0;
    };
    using Loader = std::function<std::shared_ptr<T>(std::string_view path)>;

    explicit RefCountedCache(Loader loader = {}) : m_Loader(std::move(loader)) {}

    void SetLoader(Loader loader) { m_Loader = std::move(loader); }

    // One more user of the asset at path; loads it on first use.
    std::shared_ptr<T> Acquire(std::string_view path) {
        auto it = m_Entries.find(std::string(path));
        if (it != m_Entries.end()) {
            ++it->second.RefCount;
            return it->second.Tex;
        }
        Entry entry;
        if (m_Loader) entry.Tex = m_Loader(path);
        entry.RefCount = 1;
        auto tex = entry.Tex;
        m_Entries.emplace(std::string(path), std::move(entry));
        return tex;
    }

    // One user fewer; at 0 the entry leaves the cache. An unknown path changes nothing.
    void Release(std::string_view path) {
        auto it = m_Entries.find(std::string(path));
        if (it == m_Entries.end()) return;
        if (--it->second.RefCount <= 0) {
            it->second.Tex.reset();
            m_Entries.erase(it);
        }
    }

    int RefCount(std::string_view path) const {
        auto it = m_Entries.find(std::string(path));
        return it == m_Entries.end() ? 0 : it->second.RefCount;
    }
    bool Contains(std::string_view path) const { return m_Entries.count(std::string(path)) != 0; }
    size_t Size() const { return m_Entries.size(); }
    void Clear() { m_Entries.clear(); }

private:
    Loader m_Loader;
    std::unordered_map<std::string, Entry> m_Entries;
};
