#pragma once
// The most heap one step of a benchmark holds at once, above what was held when it began.
// Under AddressSanitizer (how the benchmarks are built with the tests) every allocation
// and release is seen through the sanitizer's hooks; elsewhere the process's peak resident
// size is reset before the step and read after it, which counts pages rather than bytes.
#include <QFile>

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocator interface (its header is not always installed).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#define QORV_HEAP_HOOKS 1
#endif

namespace qorv::bench {

class HeapPeak {
public:
    HeapPeak()
    {
#ifdef QORV_HEAP_HOOKS
        static const bool installed = [] {
            __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree);
            return true;
        }();
        (void)installed;
        base_ = live().load();
        peak().store(base_);
#else
        // The reset must reach the kernel before the peak is read: QFile buffers the write
        // until it is closed, and an earlier, higher peak would then be taken as the base.
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        if (refs.open(QIODevice::WriteOnly)) {
            refs.write("5");
            refs.close();
        }
        base_ = residentPeak();
#endif
    }

    // Bytes above the start at the highest point since construction.
    double megabytes() const
    {
#ifdef QORV_HEAP_HOOKS
        const std::int64_t top = peak().load();
#else
        const std::int64_t top = residentPeak();
#endif
        return static_cast<double>(top - base_) / (1024.0 * 1024.0);
    }

private:
#ifdef QORV_HEAP_HOOKS
    static std::atomic<std::int64_t>& live()
    {
        static std::atomic<std::int64_t> bytes{0};
        return bytes;
    }
    static std::atomic<std::int64_t>& peak()
    {
        static std::atomic<std::int64_t> bytes{0};
        return bytes;
    }
    static void onMalloc(const volatile void*, size_t size)
    {
        const std::int64_t now = live().fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
        std::int64_t top = peak().load();
        while (now > top && !peak().compare_exchange_weak(top, now)) {
        }
    }
    static void onFree(const volatile void* p)
    {
        if (p) live().fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(p)));
    }
#else
    static std::int64_t residentPeak()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
        return 0;
    }
#endif
    std::int64_t base_ = 0;
};

} // namespace qorv::bench
