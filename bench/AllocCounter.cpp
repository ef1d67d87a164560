// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AllocCounter.h"

#include <cstddef>
#include <new>

extern "C" {
// Each replacement runs Note and then forwards to glibc's __libc_ entry points, which reach the
// allocator without coming back through malloc, calloc or realloc here. The flag and the count are
// per thread, so Start, Stop and Count concern the calling thread alone. The blocks are ordinary
// glibc blocks, so free needs no counterpart.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {
// Static TLS in the executable: reading it never allocates.
thread_local bool Counting = false;
thread_local long Allocations = 0;

void Note()
{
    if (Counting)
        ++Allocations;
}

void* NewBlock(std::size_t size)
{
    Note();
    // A request for 0 bytes becomes 1, since malloc(0) may return null while operator new must
    // not.
    if (void* block = __libc_malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
} // namespace

namespace AllocCounter {

void Start()
{
    Allocations = 0;
    Counting = true;
}

long Stop()
{
    Counting = false;
    return Allocations;
}

long Count()
{
    return Allocations;
}

} // namespace AllocCounter

extern "C" void* malloc(std::size_t size)
{
    Note();
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size)
{
    Note();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size)
{
    Note();
    return __libc_realloc(block, size);
}

void* operator new(std::size_t size)
{
    return NewBlock(size);
}

void* operator new[](std::size_t size)
{
    return NewBlock(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    Note();
    return __libc_malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    Note();
    return __libc_malloc(size ? size : 1);
}
