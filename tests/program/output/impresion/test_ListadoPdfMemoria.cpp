// A long detail listing printed to PDF, streamed from the store, keeps the
// memory of its pages with the process: with the program's memory settings
// (AjustarMemoriaProceso, which the program's main and the test programs'
// main set first), the buffers Qt's PDF engine makes and frees at every page
// are taken again from the heap, not from the system, so a page costs no
// fresh pages of memory.
#include <QLocale>
#include <QPrinter>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "bench/DeclaracionGrande.h"
#include "program/output/impresion/LineasEnFlujo.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "tests/program/output/impresion/ListadoBasePrueba.h"
#include "tests/support/program/PdfPrueba.h"
#include "tests/support/program/Regional.h"

using namespace Prueba;

namespace {

// The books of the return as the listing names them, each with its records.
constexpr int kRegistrosPorLibro = 600;
const std::vector<SeccionPedida> kLibros = {
    {"exp", 0, kRegistrosPorLibro - 1, "600"}, {"expI", 0, kRegistrosPorLibro - 1, "600"},
    {"bie", 0, kRegistrosPorLibro - 1, "600"}, {"bieI", 0, kRegistrosPorLibro - 1, "600"},
    {"rec", 0, kRegistrosPorLibro - 1, "600"}, {"recI", 0, kRegistrosPorLibro - 1, "600"},
    {"int", 0, kRegistrosPorLibro - 1, "600"},
};

// The page faults of the process so far: each is a page of memory the
// system hands it afresh.
long FallosDePagina() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_minflt + uso.ru_majflt;
}

using ListadoPdfMemoria = ListadoDeBase;

TEST_F(ListadoPdfMemoria, PagesAfterTheFirstTakeNoFreshMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator maps and unmaps memory its own way";
#endif
  Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  const int csci =
      Bench::DeclaracionGrande(bases.mod(), kRegistrosPorLibro * static_cast<int>(kLibros.size()));
  const Kendrum::Valor peticion = Peticion(kLibros);
  const auto imprimir = [&] {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(bases.Ruta(QStringLiteral("Detalles.pdf")));
    impresora.setPageLayout(PaginaImpresion());
    LineasEnFlujo lineas(csci, peticion, false);
    ImprimirListadoDetalles(impresora, cabecera_, peticion, lineas);
  };
  // The first listing takes what any listing needs once (fonts, caches,
  // the store's pages); the second is measured.
  imprimir();
  const long antes = FallosDePagina();
  imprimir();
  const long fallos = FallosDePagina() - antes;

  const long paginas = static_cast<long>(kLibros.size()) * ((kRegistrosPorLibro + 59) / 60);
  // Handed back to the system at each page, the engine's buffers came back
  // as some 65 fresh pages of memory a page; kept, a few in all.
  EXPECT_LT(fallos, 2 * paginas) << fallos << " page faults over " << paginas << " pages";
}

}  // namespace
