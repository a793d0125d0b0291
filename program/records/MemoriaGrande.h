#pragma once
// Memory for the record list's large arrays in the system's large pages,
// where it has them: the list of a million records fills tens of megabytes
// at once, and the system handing them over a small page at a time costs
// more than reading the rows. Smaller requests go to the usual allocator.

#include <cstddef>
#include <memory>
#include <new>

// Requests of this size or more are served in large pages.
inline constexpr size_t kPaginaGrande = size_t{2} << 20;

// At least `bytes` bytes aligned to a large page, the system advised to back
// them with large pages; freed by LiberarGrande. Fails as new does.
void* ReservarGrande(size_t bytes);
void LiberarGrande(void* memoria) noexcept;

// LiberarGrande as a deleter.
struct BorradorGrande {
  void operator()(char* memoria) const noexcept { LiberarGrande(memoria); }
};
using BloqueGrande = std::unique_ptr<char[], BorradorGrande>;

// An allocator for a large std::vector.
template <class T>
struct AsignadorGrande {
  using value_type = T;
  AsignadorGrande() = default;
  template <class U>
  AsignadorGrande(const AsignadorGrande<U>&) noexcept {}

  T* allocate(size_t n) {
    const size_t bytes = n * sizeof(T);
    if (bytes < kPaginaGrande) return std::allocator<T>().allocate(n);
    return static_cast<T*>(ReservarGrande(bytes));
  }
  void deallocate(T* p, size_t n) noexcept {
    if (n * sizeof(T) < kPaginaGrande)
      std::allocator<T>().deallocate(p, n);
    else
      LiberarGrande(p);
  }
  template <class U>
  bool operator==(const AsignadorGrande<U>&) const noexcept {
    return true;
  }
};
