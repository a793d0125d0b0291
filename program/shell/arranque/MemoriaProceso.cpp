#include "program/shell/arranque/MemoriaProceso.h"

#include <malloc.h>

namespace {

// glibc's own ceiling for the thresholds it moves by itself.
constexpr int kUmbralBloqueAparte = 32 * 1024 * 1024;
constexpr int kUmbralDevolucion = 2 * kUmbralBloqueAparte;

}  // namespace

void AjustarMemoriaProceso() {
  // Every printed page, on a printer or into a PDF file, is compressed by
  // Qt's PDF engine when the next page starts: two buffers of its
  // 10,000,000-byte chunk (16 MiB blocks once QByteArray rounds them up) and
  // a fresh zlib stream, freed before the page after it. They are locals of
  // the engine (QPdfEnginePrivate::writeCompressed): neither QPainter nor
  // QPdfWriter lets a caller hand it a buffer or keep one alive between
  // pages. glibc's defaults raise the heap's trim threshold only to twice the
  // largest mapped block freed so far; after the first page that is 32 MiB,
  // just under what a page frees at the top of the heap, so each page gave
  // its memory back to the system and took it again (brk, fresh page faults):
  // a third of a long listing's time. These are the values glibc's own
  // adjustment stops at; set at start they hold from the first page. Only
  // the pages a buffer touches stay resident, so memory stays flat.
  mallopt(M_MMAP_THRESHOLD, kUmbralBloqueAparte);
  mallopt(M_TRIM_THRESHOLD, kUmbralDevolucion);
}
