// Import and validation of a generated 100,000-line record file through
// "Kendrum.cImportacion", one object per line as the program does it, inside
// one run (SesionImportacion). The file holds a declarant line and correct
// declared lines of every book, some of them of foreign parties.
#include <benchmark/benchmark.h>

#include "bench/PrincipalBench.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

#include "library/data/Registro.h"
#include "library/validation/SesionImportacion.h"
#include "library/validation/cImportacion.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/BasesPrueba.h"

using namespace Kendrum;

namespace {

constexpr int kLineas = 100'000;

// Writes the file: line 1 the declarant, then the declared lines in turn of
// the seven books, each with an invoice number of its own.
QString EscribirFichero(const QString& ruta) {
  const Prueba::Linea modelos[] = {
      Prueba::Emitida().En(100, "Z").En(445, "20140310").En(453, "0000000121000").En(466, "T")
          .En(467, "ES7620770024003102575766"),
      Prueba::Emitida("2014", "F"),
      Prueba::Recibida().En(76, "FR").En(78, "2").En(79, "FRAB123456789").En(18, "         "),
      Prueba::Recibida("2014", "S").En(100, "1").En(350, "20140320").En(358, "0000000002500")
          .En(371, "C").En(372, "ES7620770024003102575766"),
      Prueba::Bien(),
      Prueba::Bien("2014", "J"),
      Prueba::Intracomunitaria(),
  };
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::WriteOnly)) return {};
  QTextStream salida(&fichero);
  salida.setEncoding(QStringConverter::Latin1);
  salida << QString(Prueba::Declarante()) << "\r\n";
  for (int i = 1; i < kLineas; ++i) {
    Prueba::Linea l = modelos[i % 7];
    l.En(178, QStringLiteral("F-%1").arg(i, 8, 10, QChar(u'0')));
    salida << QString(l) << "\r\n";
  }
  return ruta;
}

// The run state the program copies into every new object.
struct Estado {
  uint8_t resultado = 0;
  bool rechazar = false;
  int16_t exisDte = 0;
};

void Ejecutar(benchmark::State& state, bool importar) {
  QTemporaryDir carpeta;
  const QString ruta = EscribirFichero(carpeta.filePath(QStringLiteral("LR14.txt")));
  for (auto _ : state) {
    state.PauseTiming();
    auto bases = std::make_unique<Prueba::BasesPrueba>();
    bases->CrearDeclaraciones({1});
    state.ResumeTiming();

    QFile fichero(ruta);
    fichero.open(QIODevice::ReadOnly);
    Estado estado;
    int correctas = 0;
    {
      auto sesion = importar ? std::make_unique<SesionImportacion>(bases->mod())
                             : std::make_unique<SesionImportacion>();
      while (!fichero.atEnd()) {
        QString linea = QString::fromLatin1(fichero.readLine()).chopped(2);
        auto imp = Registro::Crear<cImportacion>(QStringLiteral("Kendrum.cImportacion"));
        imp->setMdbmod(bases->mod());
        imp->setMdblec(bases->lec());
        imp->setEjercicioMax(2017);
        imp->setEjercicioMin(2009);
        imp->setDeclaracion(int32_t{1});
        imp->setResultado(estado.resultado);
        imp->setRechazarDeclaracion(estado.rechazar);
        imp->setEjercicio(2014);
        imp->setPeriodicidad(1);
        imp->setExisDte(estado.exisDte);
        imp->setPeriodo(1);
        imp->setCodDte(1);
        Valor errores;
        int32_t sinUso = 0;
        if (importar) {
          imp->setEstatal(false);
          imp->importDeclarado(linea, errores, sinUso);
        } else {
          imp->ValDeclaracion(linea, errores, sinUso);
          estado.exisDte = imp->ExisDte();
        }
        estado.resultado = imp->Resultado();
        estado.rechazar = imp->RechazarDeclaracion();
        if (estado.resultado == ResultadoLinea::Correcto) ++correctas;
      }
      sesion->Terminar();
    }

    state.PauseTiming();
    if (correctas != kLineas) state.SkipWithError("a generated line was not correct");
    const int guardados =
        bases->ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores")).toInt();
    if (guardados != (importar ? kLineas - 1 : 0)) state.SkipWithError("wrong number of records");
    bases.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLineas);
}

void BM_ImportarFichero(benchmark::State& state) { Ejecutar(state, true); }
void BM_ValidarFichero(benchmark::State& state) { Ejecutar(state, false); }

BENCHMARK(BM_ImportarFichero)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidarFichero)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
