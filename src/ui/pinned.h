// The base of objects that others point at, and that therefore are neither copied nor moved.
#pragma once

namespace ui {

class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

} // namespace ui
