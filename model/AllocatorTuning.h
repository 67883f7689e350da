#pragma once

// How the C library's allocator treats the large buffers a sending run makes and frees for every
// message (a 200 KB personal attachment read from the disk, the message of several hundred KB
// that holds it encoded).
namespace AllocatorTuning {

// Buffers up to 32 MB come from the heap and freed memory stays there, up to 64 MB, for the next
// message. By default glibc maps every such buffer afresh and unmaps it when freed (its dynamic
// threshold never rises above a request of the same size), so every message touches new pages:
// on a virtual machine, where each page fault is expensive, that cost fourteen times the work of
// building the message. Call once at the start of the process, before any thread.
void keepLargeBuffers();

} // namespace AllocatorTuning
