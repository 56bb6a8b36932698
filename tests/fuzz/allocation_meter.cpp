// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/fuzz/allocation_meter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_FUZZ_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZV_FUZZ_ASAN 1
#endif

#if ZV_FUZZ_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace zv::fuzz {

namespace {

// The fuzzer's own threads allocate too, hence atomics.
std::atomic<std::size_t> allocated{0};
std::atomic<std::size_t> peak{0};

void Count(void *block)
{
    const std::size_t taken = malloc_usable_size(block);
    const std::size_t now = allocated.fetch_add(taken, std::memory_order_relaxed) + taken;
    for (std::size_t most = peak.load(std::memory_order_relaxed);
         now > most && !peak.compare_exchange_weak(most, now, std::memory_order_relaxed);) {}
}

#if ZV_FUZZ_ASAN
// The address sanitizer maps every block beyond its largest size class
// afresh and unmaps it when it is freed, so each one's pages are faulted in
// anew: for a reader's buffers, many times what reading a short input costs.
// Such blocks given back are kept for the next request of the same size,
// poisoned meanwhile, so that a use after delete is still reported. Blocks of
// a megabyte and more are taken in whole 64 KiB, so that texts of about the
// same length share them; the bytes past the request stay poisoned.
constexpr std::size_t LargeBlock = (std::size_t{128} << 10) + 1;
constexpr std::size_t HugeBlock = std::size_t{1} << 20;
constexpr std::size_t HugeStep = std::size_t{64} << 10;
constexpr int KeptBlocks = 8;

struct Kept {
    void *block = nullptr;
    std::size_t size = 0;
};

std::mutex keptLock;
Kept kept[KeptBlocks];
int nextEvicted = 0;

void *TakeKept(std::size_t size)
{
    if (size < LargeBlock)
        return nullptr;
    const std::lock_guard<std::mutex> hold(keptLock);
    for (Kept &k : kept) {
        if (k.block && k.size == size) {
            void *block = k.block;
            k = Kept();
            ASAN_UNPOISON_MEMORY_REGION(block, size);
            return block;
        }
    }
    return nullptr;
}

// Keeps a block given back; false when it is not to be kept.
bool Keep(void *block, std::size_t size)
{
    if (size < LargeBlock)
        return false;
    void *evicted = nullptr;
    {
        const std::lock_guard<std::mutex> hold(keptLock);
        Kept *slot = nullptr;
        for (Kept &k : kept) {
            if (k.block == block) {
                std::fprintf(stderr, "a block of %zu bytes deleted twice\n", size);
                std::abort();
            }
            if (!k.block && !slot)
                slot = &k;
        }
        if (!slot) {
            slot = &kept[nextEvicted];
            nextEvicted = (nextEvicted + 1) % KeptBlocks;
            evicted = slot->block;
            ASAN_UNPOISON_MEMORY_REGION(evicted, slot->size);
        }
        ASAN_POISON_MEMORY_REGION(block, size);
        *slot = Kept{block, size};
    }
    std::free(evicted);
    return true;
}

// The size a block is taken in.
std::size_t Rounded(std::size_t size)
{
    return size >= HugeBlock ? (size + HugeStep - 1) / HugeStep * HugeStep : size;
}
#else
void *TakeKept(std::size_t)
{
    return nullptr;
}

bool Keep(void *, std::size_t)
{
    return false;
}

std::size_t Rounded(std::size_t size)
{
    return size;
}
#endif

void *Take(std::size_t size)
{
    if (size == 0)
        size = 1;
    const std::size_t rounded = Rounded(size);
    void *block = TakeKept(rounded);
    if (!block)
        block = std::malloc(rounded);
    if (!block)
        return nullptr;
#if ZV_FUZZ_ASAN
    ASAN_POISON_MEMORY_REGION(static_cast<char *>(block) + size, rounded - size);
#endif
    Count(block);
    return block;
}

void *TakeOrThrow(std::size_t size)
{
    void *block = Take(size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void GiveBack(void *block)
{
    if (!block)
        return;
    const std::size_t size = malloc_usable_size(block);
    allocated.fetch_sub(size, std::memory_order_relaxed);
    if (!Keep(block, size))
        std::free(block);
}

} // namespace

std::size_t AllocatedBytes()
{
    return allocated.load(std::memory_order_relaxed);
}

std::size_t PeakAllocatedBytes()
{
    return peak.load(std::memory_order_relaxed);
}

void ResetPeakAllocation()
{
    peak.store(allocated.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

} // namespace zv::fuzz

// Every form without an alignment, so that what one form takes another never
// gives back (the address sanitizer reports a mismatch).
void *operator new(std::size_t size)
{
    return zv::fuzz::TakeOrThrow(size);
}

void *operator new[](std::size_t size)
{
    return zv::fuzz::TakeOrThrow(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return zv::fuzz::Take(size);
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return zv::fuzz::Take(size);
}

void operator delete(void *block) noexcept
{
    zv::fuzz::GiveBack(block);
}

void operator delete[](void *block) noexcept
{
    zv::fuzz::GiveBack(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    zv::fuzz::GiveBack(block);
}

void operator delete[](void *block, std::size_t) noexcept
{
    zv::fuzz::GiveBack(block);
}

void operator delete(void *block, const std::nothrow_t &) noexcept
{
    zv::fuzz::GiveBack(block);
}

void operator delete[](void *block, const std::nothrow_t &) noexcept
{
    zv::fuzz::GiveBack(block);
}
