#pragma once

#include <memory>
#include <vector>

namespace platform {

// A list borrowed for the length of one call and handed back with its storage kept, so that code
// run every frame (event delivery, ray casts, activity changes) allocates nothing once warm. Each
// thread keeps its own lists of each element type; a call that borrows while an outer call still
// holds a list gets the next one, so nested and re-entrant calls never share a list.
template <typename T>
class ScratchList {
public:
    ScratchList() : m_Pool(Pool()) {
        if (m_Pool.inUse == m_Pool.lists.size()) {
            m_Pool.lists.push_back(std::make_unique<std::vector<T>>());
        }
        m_List = m_Pool.lists[m_Pool.inUse++].get();
    }
    ~ScratchList() {
        m_List->clear();
        --m_Pool.inUse;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    // Empty when borrowed.
    std::vector<T>& List() { return *m_List; }

private:
    struct Lists {
        std::vector<std::unique_ptr<std::vector<T>>> lists;
        size_t inUse = 0;
    };
    static Lists& Pool() {
        thread_local Lists pool;
        return pool;
    }

    Lists& m_Pool;
    std::vector<T>* m_List = nullptr;
};

}  // namespace platform
