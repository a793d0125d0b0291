// Import and validation of a generated 100,000-line record file as the
// program runs it (EjecucionLineas): one Kendrum.cImportacion per line, the
// run state carried from line to line, the error file written, all inside one
// run of the library (SesionImportacion). The file holds a declarant line and
// correct declared lines of every book, some of them of foreign parties.
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/PrincipalBench.h"
#include "program/output/EjecucionLineas.h"
#include "program/output/cImportacion.h"
#include "program/shell/arranque/Globales.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"

namespace {

constexpr int kLineas = 100'000;

// Writes the file: line 1 the declarant, then the declared lines in turn of
// the seven books, each with an invoice number of its own.
QString EscribirFichero(const QString& ruta) {
  const Prueba::Linea modelos[] = {
      Prueba::Emitida()
          .En(100, "Z")
          .En(445, "20140310")
          .En(453, "0000000121000")
          .En(466, "T")
          .En(467, "ES7620770024003102575766"),
      Prueba::Emitida("2014", "F"),
      Prueba::Recibida().En(76, "FR").En(78, "2").En(79, "FRAB123456789").En(18, "         "),
      Prueba::Recibida("2014", "S")
          .En(100, "1")
          .En(350, "20140320")
          .En(358, "0000000002500")
          .En(371, "C")
          .En(372, "ES7620770024003102575766"),
      Prueba::Bien(),
      Prueba::Bien("2014", "J"),
      Prueba::Intracomunitaria(),
  };
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::WriteOnly)) return {};
  fichero.write(QString(Prueba::Declarante()).toLatin1() + "\r\n");
  for (int i = 1; i < kLineas; ++i) {
    Prueba::Linea l = modelos[i % 7];
    l.En(178, QStringLiteral("F-%1").arg(i, 8, 10, QChar(u'0')));
    fichero.write(QString(l).toLatin1() + "\r\n");
  }
  return ruta;
}

void Ejecutar(benchmark::State& state, ModoEjecucion modo) {
  QTemporaryDir carpeta;
  const QString ruta = EscribirFichero(carpeta.filePath(QStringLiteral("LR14.txt")));
  for (auto _ : state) {
    state.PauseTiming();
    auto bases = std::make_unique<Prueba::BasesPrueba>();
    bases->CrearDeclaraciones({1});
    RutaMdbMod = bases->mod();
    RutaMdbLec = bases->lec();
    cImportacion estado;
    estado.CodDecla = 1;
    estado.CodDte = 1;
    estado.Ejercicio = 2014;
    estado.Periodicidad = 1;
    estado.Periodo = 1;
    EjecucionLineas ejecucion(modo, estado, carpeta.path());
    state.ResumeTiming();

    ejecucion.Ejecutar(ruta);

    state.PauseTiming();
    const Recuento& r = ejecucion.recuento();
    const bool importar = modo == ModoEjecucion::Importar;
    if (r.correctos != (importar ? kLineas - 1 : kLineas) || r.erroneos != 0)
      state.SkipWithError("a generated line was not correct");
    const int guardados =
        bases->ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores")).toInt();
    if (guardados != (importar ? kLineas - 1 : 0)) state.SkipWithError("wrong number of records");
    bases.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLineas);
}

void BM_ImportarFichero(benchmark::State& state) { Ejecutar(state, ModoEjecucion::Importar); }
void BM_ValidarFichero(benchmark::State& state) { Ejecutar(state, ModoEjecucion::Validar); }

BENCHMARK(BM_ImportarFichero)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidarFichero)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
