// The detail listing of a large return, every book whole, as the returns
// window's Guardar and Imprimir of Detalles make it (the lines read from the
// library as they are listed), beside its floor: the listing's queries run
// through SQLite's C API with the statements the library's reader runs,
// every cell read as it is stored, and, for the text file, the bytes the
// program wrote written to a file in the same folder as the rows are read.
// Each iteration runs listing, floor, floor, listing; the counters of
// Medidas.h give the ratio and the machine's load, texto_procesador_s and
// pdf_procesador_s the least processor time (user and system) of a listing,
// which a busy machine sways less than the clock, pico_MiB the peak resident
// memory of the process while it lists, as the program would hold it (before
// the floor ran), and crecimiento_MiB how far the peak of each timed listing
// rose above what the process held before it. The goals: the text within 1.5
// times its floor; the text and the PDF (one page after another to the
// file) in at most 100 MiB at 1,000,000 records, flat from 100,000. The
// PDF's ratio is to the queries alone, for reading only.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include "bench/BaseSuelo.h"
#include "bench/DatosGrandes.h"
#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "library/store/LectorLineasDetalle.h"
#include "program/output/impresion/CargaDatosImpresion.h"
#include "program/output/impresion/LineasEnFlujo.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "program/shell/arranque/Globales.h"

namespace {

using Bench::BaseSuelo;
using Bench::DatosGrandes;
using Bench::DatosSolo;

constexpr size_t kBufferEscritura = 64 * 1024;
constexpr qsizetype kLineaDatos = 186;  // 184 characters, CR LF

struct Seccion {
  const char* clave;
  const char* libro;
  bool conCD;
};

constexpr Seccion kSecciones[] = {
    {"exp", "E", false}, {"expI", "F", false}, {"bie", "I", false}, {"bieI", "J", false},
    {"rec", "R", true},  {"recI", "S", true},  {"int", "U", false},
};

// The request of the returns window for every record of every book.
Kendrum::Valor PeticionEntera(sqlite3* base, int csci) {
  Kendrum::Matriz peticion = Kendrum::Matriz::Tabla(0, 3, 0, std::size(kSecciones) - 1);
  int k = 0;
  for (const Seccion& s : kSecciones) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(base, "SELECT count(*) FROM tOperadores WHERE CSCI = ? AND CDTL = ?", -1,
                       &st, nullptr);
    sqlite3_bind_int(st, 1, csci);
    sqlite3_bind_text(st, 2, s.libro, -1, SQLITE_STATIC);
    const int cuenta = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    peticion(0, k) = QString::fromLatin1(s.clave);
    peticion(1, k) = 0;
    peticion(2, k) = cuenta - 1;
    peticion(3, k) = QString::number(cuenta);
    ++k;
  }
  return Kendrum::Valor(std::move(peticion));
}

CabeceraListado Cabecera() {
  CabeceraListado c;
  c.NIF = QStringLiteral("12345678Z");
  c.nombre = QStringLiteral("DECLARANTE");
  c.Ejercicio = 2015;
  c.Periodo = 1;
  c.Periodicidad = 1;
  c.SECDECI = 1;
  c.Momento = QDateTime(QDate(2015, 4, 20), QTime(10, 0));
  return c;
}

// The floor: the rows of every section read through the C API, and, when
// `bytes` is given, those bytes written to `ruta`, a data line's worth for
// each row read and the rest at the end. Answers the rows read, -1 on a
// failure.
int64_t SueloListado(sqlite3* base, int csci, const QByteArray* bytes, const QString& ruta) {
  std::FILE* fichero = nullptr;
  if (bytes) {
    fichero = std::fopen(QFile::encodeName(ruta).constData(), "wb");
    if (!fichero) return -1;
    std::setvbuf(fichero, nullptr, _IOFBF, kBufferEscritura);
  }
  int64_t filas = 0;
  int64_t leido = 0;
  qsizetype escritos = 0;
  bool bien = true;
  for (const Seccion& seccion : kSecciones) {
    const QByteArray sql = Kendrum::SentenciaLineasDetalle(seccion.conCD).toUtf8();
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(base, sql.constData(), -1, &s, nullptr) != SQLITE_OK) return -1;
    sqlite3_bind_int(s, 1, csci);
    sqlite3_bind_text(s, 2, seccion.libro, -1, SQLITE_STATIC);
    sqlite3_bind_int64(s, 3, 2147483647);
    sqlite3_bind_int64(s, 4, 0);
    const int columnas = sqlite3_column_count(s);
    while (bien && sqlite3_step(s) == SQLITE_ROW) {
      for (int k = 0; k < columnas; ++k) leido += Bench::LeerCelda(s, k);
      ++filas;
      if (bytes && escritos + kLineaDatos <= bytes->size()) {
        bien = std::fwrite(bytes->constData() + escritos, 1, kLineaDatos, fichero) == kLineaDatos;
        escritos += kLineaDatos;
      }
    }
    sqlite3_finalize(s);
  }
  if (fichero) {
    const size_t resto = static_cast<size_t>(bytes->size() - escritos);
    bien = bien && std::fwrite(bytes->constData() + escritos, 1, resto, fichero) == resto;
    bien = std::fclose(fichero) == 0 && bien;
  }
  benchmark::DoNotOptimize(leido);
  return bien ? filas : -1;
}

QByteArray Contenido(const QString& ruta) {
  QFile fichero(ruta);
  return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

enum class Salida { Texto, Pdf };

// The listing as the program makes it, its lines counted first for the
// progress window; answers the lines it listed.
int64_t Listar(Salida salida, int csci, const Kendrum::Valor& peticion, const QString& ruta,
               double& pico) {
  benchmark::DoNotOptimize(ContarLineasDetalle(csci, peticion));
  int64_t lineas = 0;
  LineasEnFlujo enFlujo(csci, peticion, salida == Salida::Texto, [&](int32_t n) {
    lineas += n;
    if (lineas % 100'000 < n) pico = std::max(pico, Bench::PicoMiB());
  });
  if (salida == Salida::Texto) {
    GrabarDetalles(ruta, Cabecera(), peticion, enFlujo);
  } else {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(ruta);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    ImprimirListadoDetalles(impresora, Cabecera(), peticion, enFlujo);
  }
  pico = std::max(pico, Bench::PicoMiB());
  return lineas;
}

void BM_ListadoDetallesFrenteSuelo(benchmark::State& estado) {
  const auto salida = static_cast<Salida>(estado.range(0));
  const int registros = static_cast<int>(estado.range(1));
  DatosGrandes& d = DatosSolo(registros);
  RutaMdbMod = d.bases.mod();
  const BaseSuelo suelo(d.bases.mod());
  const Kendrum::Valor peticion = PeticionEntera(suelo.base, d.csci);
  // The program counts the sections on its own connection; the index pages
  // the floor's connection read for them are not part of what it holds.
  sqlite3_db_release_memory(suelo.base);
  const bool texto = salida == Salida::Texto;
  const QString ruta =
      d.bases.Ruta(texto ? QStringLiteral("Detalles.txt") : QStringLiteral("Detalles.pdf"));
  const QString rutaSuelo = d.bases.Ruta(QStringLiteral("Detalles_suelo.txt"));

  // The passes that are not measured: the text listing (a PDF takes long),
  // which fills the library's page cache as any large return does, and for
  // the text the floor once, which writes the bytes of that listing again.
  // The peak is read while the process holds what the program would: before
  // the floor's handle holds its own cache and the floor's bytes are read;
  // the heap that making the data left free goes back to the system first.
  malloc_trim(0);
  const QString rutaTexto = d.bases.Ruta(QStringLiteral("Detalles.txt"));
  double pico = 0;
  Bench::ReiniciarPico();
  if (Listar(Salida::Texto, d.csci, peticion, rutaTexto, pico) != registros) {
    estado.SkipWithError("the listing does not hold every record");
    return;
  }
  if (!texto) pico = 0;
  const QByteArray bytes = texto ? Contenido(rutaTexto) : QByteArray();
  bool sueloLeido = false;
  if (texto) {
    sueloLeido = true;
    if (SueloListado(suelo.base, d.csci, &bytes, rutaSuelo) != registros) {
      estado.SkipWithError("the floor does not read every record");
      return;
    }
  }

  Bench::Tiempos tiempos[2];  // listing, floor
  Bench::Tiempos procesador;  // the listing's processor time
  double crecimiento = 0;
  for (auto _ : estado) {
    double iteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      QElapsedTimer reloj;
      bool bien = true;
      if (forma == 0) {
        const double antes = Bench::MemoriaResidente() / 1024;
        Bench::ReiniciarPico();
        double picoRun = 0;
        const double procesadorAntes = Bench::SegundosProcesador();
        reloj.start();
        bien = Listar(salida, d.csci, peticion, ruta, picoRun) == registros;
        procesador.Anadir(Bench::SegundosProcesador() - procesadorAntes);
        if (!sueloLeido) pico = std::max(pico, picoRun);
        crecimiento = std::max(crecimiento, picoRun - antes);
      } else {
        sueloLeido = true;
        reloj.start();
        bien = SueloListado(suelo.base, d.csci, texto ? &bytes : nullptr, rutaSuelo) == registros;
      }
      const double segundos = Bench::Segundos(reloj);
      if (!bien) estado.SkipWithError("records missing");
      tiempos[forma].Anadir(segundos);
      if (forma == 0) iteracion += segundos;
    }
    estado.SetIterationTime(iteracion / 2);
  }
  Bench::Informar(estado, texto ? "texto" : "pdf", tiempos[0], tiempos[1]);
  estado.counters[texto ? "texto_procesador_s" : "pdf_procesador_s"] = procesador.Minimo();
  estado.counters["pico_MiB"] = pico;
  estado.counters["crecimiento_MiB"] = crecimiento;
  estado.SetItemsProcessed(estado.iterations() * registros);
  QFile::remove(ruta);
  QFile::remove(rutaTexto);
  QFile::remove(rutaSuelo);
}

// One size after the other, each database made once.
BENCHMARK(BM_ListadoDetallesFrenteSuelo)
    ->Args({static_cast<int>(Salida::Texto), Bench::Tamano(100'000)})
    ->Iterations(Bench::Iteraciones(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListadoDetallesFrenteSuelo)
    ->Args({static_cast<int>(Salida::Pdf), Bench::Tamano(100'000)})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListadoDetallesFrenteSuelo)
    ->Args({static_cast<int>(Salida::Texto), Bench::Tamano(1'000'000)})
    ->Iterations(Bench::Iteraciones(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListadoDetallesFrenteSuelo)
    ->Args({static_cast<int>(Salida::Pdf), Bench::Tamano(1'000'000)})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Text is drawn on the PDF through the fonts of a GUI application.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return EjecutarBenchmarks<QApplication>(argc, argv, Bench::LiberarDatos);
}
