// A library with a block of thread-local storage, which the dynamic linker allocates for each thread that first uses it
// after the library was opened: what a GL driver does.

namespace {

thread_local void* block[5];

}  // namespace

extern "C" void** ThreadLocalBlock() {
    return block;
}
