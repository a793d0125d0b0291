#include "program/records/MemoriaGrande.h"

#include <cstdlib>
#include <sys/mman.h>

void* ReservarGrande(size_t bytes) {
  const size_t redondeados = (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
  void* memoria = std::aligned_alloc(kPaginaGrande, redondeados);
  if (!memoria) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Only advice: without large pages the memory is as good.
  madvise(memoria, redondeados, MADV_HUGEPAGE);
#endif
  return memoria;
}

void LiberarGrande(void* memoria) noexcept { std::free(memoria); }
