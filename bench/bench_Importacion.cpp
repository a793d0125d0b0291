// Import and validation of a generated record file. The first two
// benchmarks take 100,000 lines three ways in each iteration, on fresh
// databases each time: the library alone (a loop over the lines, one
// Kendrum.cImportacion per line inside one SesionImportacion, as the program
// drives it), the program's line run (EjecucionLineas, which also writes the
// error file and counts), and the window (frmImpDeclarados_718 or
// frmValidacionFichero_718 offscreen, its counters, bars and progress window
// moving). The counters give each speed in lines per second and the window's
// share of the library's speed, all under the same machine load: each way
// runs twice per iteration, in the order library, line run, window, window,
// line run, library. The file holds a declarant line and correct declared
// lines of every book, some of them of foreign parties: a valid file.
//
// The last two time each workload beside its floor, at 100,000 and
// 1,000,000 lines, with the counters of Medidas.h, the lines read as the
// program reads them (LectorRegistros, in large blocks):
// - validation: the library, in the order library, floor, floor, library,
//   against a plain loop that reads the same file and cuts every field of
//   each line's layout into a text of its own, blanks trimmed;
// - import: the program's line run ("ejecucion") and the library alone
//   ("libreria"), in the order line run, library, floor, floor, library,
//   line run, against SQLite's own load of the same rows: the records and
//   own-data rows an earlier import stored, copied by one INSERT ... SELECT
//   per table into a fresh copy of the same schema and indexes, in one
//   transaction ("proporcion", "proporcion_libreria"); and, for scale,
//   against the same copy after the file was read and split as the
//   validation floor reads it ("proporcion_con_lectura"), the least any
//   import of the file does.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/Lectura.h"
#include "library/validation/SesionImportacion.h"
#include "library/validation/cImportacion.h"
#include "program/output/ejecucion/EjecucionLineas.h"
#include "program/output/ejecucion/LectorRegistros.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/fallos/DescripcionError.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/CarpetaProgramaPrueba.h"

namespace {

const int kLineas = Bench::Tamano(100'000);

// A signed amount field of a declared record, in hundredths.
double Importe(QStringView campo) {
  if (campo.startsWith(u'N')) return -Kendrum::Importacion::NumeroInicial(campo.mid(1));
  return Kendrum::Importacion::NumeroInicial(campo);
}

// An amount of the declarant record: a sign position and 17 digits.
QString ImporteDeclarante(double centesimas) {
  const auto digitos = QString::number(static_cast<qint64>(std::abs(centesimas)));
  return QString(centesimas < 0 ? u'N' : u' ') + digitos.rightJustified(17, u'0');
}

// Writes the file of `lineas` lines: line 1 the declarant, whose count and
// totals match the declared lines (a valid file), then the declared lines in
// turn of the seven books, each with an invoice number of its own.
QString EscribirFichero(const QString& ruta, int lineas = kLineas) {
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
  QByteArray declarados;
  declarados.reserve(qsizetype{lineas} * 502);
  double totales[3] = {};
  for (int i = 1; i < lineas; ++i) {
    Prueba::Linea l = modelos[i % 7];
    l.En(178, QStringLiteral("F-%1").arg(i, 8, 10, QChar(u'0')));
    const QString texto = l;
    for (int k = 0; k < 3; ++k) totales[k] += Importe(QStringView(texto).mid(121 + 14 * k, 14));
    declarados += texto.toLatin1() + "\r\n";
  }
  const QString declarante = Prueba::Declarante()
                                 .En(138, QString::number(lineas - 1).rightJustified(9, u'0'))
                                 .En(147, ImporteDeclarante(totales[0]))
                                 .En(165, ImporteDeclarante(totales[1]))
                                 .En(183, ImporteDeclarante(totales[2]));
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::WriteOnly)) return {};
  fichero.write(declarante.toLatin1() + "\r\n");
  fichero.write(declarados);
  return ruta;
}

// The target return, January 2014 monthly, of declarant 1.
void Apuntar(cImportacion& estado) {
  estado.CodDecla = 1;
  estado.CodDte = 1;
  estado.Ejercicio = 2014;
  estado.Periodicidad = 1;
  estado.Periodo = 1;
  estado.OpeDeImp = 2;
  estado.Estatal = false;
}

// Fresh databases named in the program's globals, with the target return.
std::unique_ptr<Prueba::BasesPrueba> NuevasBases() {
  auto bases = std::make_unique<Prueba::BasesPrueba>();
  bases->EjecutarMod(
      QStringLiteral("INSERT INTO TDeclarante (CSDE, dni_cifd, nombred) VALUES (1, '12345678Z', "
                     "'DECLARANTE DE PRUEBA')"));
  bases->CrearDeclaraciones({1});
  RutaMdbMod = bases->mod();
  RutaMdbLec = bases->lec();
  return bases;
}

// The library alone: the lines read as the program reads them, the verdict
// carried from line to line and the records stored in groups as the program
// carries and stores them. Answers the correct
// declared lines.
int Libreria(ModoEjecucion modo, const QString& ruta) {
  const bool importar = modo == ModoEjecucion::Importar;
  LectorRegistros entrada(ruta);
  const auto sesion = importar ? std::make_unique<Kendrum::SesionImportacion>(
                                     RutaMdbMod, Kendrum::GuardadoImportacion::EnGrupos)
                               : std::make_unique<Kendrum::SesionImportacion>();
  uint8_t resultado = 0;
  bool rechazar = false;
  bool exisDte = false;
  int correctos = 0;
  while (!entrada.Fin()) {
    QString linea = entrada.Linea();
    const auto servidor =
        Kendrum::Registro::Crear<Kendrum::cImportacion>(QStringLiteral("Kendrum.cImportacion"));
    servidor->setMdbmod(RutaMdbMod);
    servidor->setMdblec(RutaMdbLec);
    servidor->setEjercicioMax(EjercicioMaximo);
    servidor->setEjercicioMin(EjercicioMinimo);
    servidor->setDeclaracion(Kendrum::Valor(1));
    servidor->setResultado(resultado);
    servidor->setRechazarDeclaracion(rechazar);
    servidor->setEjercicio(2014);
    servidor->setPeriodicidad(1);
    servidor->setExisDte(exisDte ? -1 : 0);
    servidor->setPeriodo(1);
    servidor->setCodDte(1);
    Kendrum::Valor fallos;
    int32_t sinUso = 0;
    if (importar)
      servidor->importDeclarado(linea, fallos, sinUso);
    else
      servidor->ValDeclaracion(linea, fallos, sinUso);
    // The records go in by groups, as the program stores them.
    if (sesion->GrupoLleno()) sesion->Guardar();
    resultado = servidor->Resultado();
    rechazar = servidor->RechazarDeclaracion();
    exisDte = servidor->ExisDte() != 0;
    if (resultado == Kendrum::ResultadoLinea::Correcto &&
        servidor->Sujeto() == Kendrum::SujetoLinea::Declarado)
      ++correctos;
  }
  sesion->Terminar();
  return correctos;
}

// The program's line run without windows. Answers the correct lines.
int Lineas(ModoEjecucion modo, const QString& ruta, const QString& carpeta) {
  cImportacion& estado = objImportacion();
  Apuntar(estado);
  EjecucionLineas ejecucion(modo, estado, carpeta);
  ejecucion.Ejecutar(ruta);
  return ejecucion.recuento().correctos;
}

// The window opened on the file with its run state set as the returns window
// sets it; only the click that runs the file is timed.
class Ventana {
 public:
  Ventana(ModoEjecucion modo, const QString& ruta) : modo_(modo) {
    Apuntar(objImportacion());
    cDeclarante& declarante = objDeclarante();
    declarante.CODDEC = 1;
    declarante.NIF = QStringLiteral("12345678Z");
    declarante.nombre = QStringLiteral("DECLARANTE DE PRUEBA");
    cListaDeclaraciones& declaracion = objListaDeclaraciones();
    declaracion.CodDecla = 1;
    declaracion.Ejercicio = 2014;
    declaracion.Periodo = 1;
    declaracion.Periodicidad = QStringLiteral("1");
    declaracion.SECDECI = 1;
    objSelFichero().RutaPorDefecto = ruta;
    ventana_ = MostrarVentana(QString::fromLatin1(Nombre()));
    // On screen, painted, before the user's click, as a user sees it.
    QCoreApplication::processEvents();
  }
  ~Ventana() { delete ventana_; }
  Ventana(const Ventana&) = delete;
  Ventana& operator=(const Ventana&) = delete;

  void Ejecutar() { ventana_->findChild<QPushButton*>(QString::fromLatin1(Boton()))->click(); }
  int Correctos() const {
    return ventana_->findChild<QLabel*>(QStringLiteral("labelOpeNoImp"))->text().toInt();
  }

 private:
  const char* Nombre() const {
    return modo_ == ModoEjecucion::Importar ? "frmImpDeclarados_718" : "frmValidacionFichero_718";
  }
  const char* Boton() const {
    return modo_ == ModoEjecucion::Importar ? "cmdImportar" : "cmdValidar";
  }

  ModoEjecucion modo_;
  QWidget* ventana_;
};

int Guardados(const Prueba::BasesPrueba& bases) {
  return bases.ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores")).toInt();
}

double Segundos(const QElapsedTimer& reloj) {
  return static_cast<double>(reloj.nsecsElapsed()) / 1e9;
}

void Ejecutar(benchmark::State& state, ModoEjecucion modo) {
  QTemporaryDir carpeta;
  // The window leaves its error file in the program's folder: this run's own
  // here, not the build's.
  const Prueba::CarpetaProgramaPrueba programa(carpeta.path());
  const QString ruta = EscribirFichero(carpeta.filePath(QStringLiteral("LR14.txt")));
  const bool importar = modo == ModoEjecucion::Importar;
  const int esperados = importar ? kLineas - 1 : kLineas;
  const int guardadosEsperados = importar ? kLineas - 1 : 0;
  // Each way runs on databases of its own; true when it ran right.
  const auto libreria = [&] {
    const auto bases = NuevasBases();
    QElapsedTimer reloj;
    reloj.start();
    const bool bien = Libreria(modo, ruta) == kLineas - 1;
    const double segundos = Segundos(reloj);
    return std::pair{segundos, bien && Guardados(*bases) == guardadosEsperados};
  };
  const auto lineas = [&] {
    const auto bases = NuevasBases();
    QElapsedTimer reloj;
    reloj.start();
    const bool bien = Lineas(modo, ruta, carpeta.path()) == esperados;
    const double segundos = Segundos(reloj);
    return std::pair{segundos, bien && Guardados(*bases) == guardadosEsperados};
  };
  const auto ventana = [&] {
    const auto bases = NuevasBases();
    Ventana v(modo, ruta);
    QElapsedTimer reloj;
    reloj.start();
    v.Ejecutar();
    const double segundos = Segundos(reloj);
    return std::pair{segundos,
                     v.Correctos() == esperados && Guardados(*bases) == guardadosEsperados};
  };
  double tiempos[3] = {};
  for (auto _ : state) {
    // There and back, so that a machine growing busier or idler weighs on
    // the three alike.
    const std::function<std::pair<double, bool>()> formas[] = {libreria, lineas, ventana};
    double ventanaIteracion = 0;
    for (int i : {0, 1, 2, 2, 1, 0}) {
      const auto [segundos, bien] = formas[i]();
      if (!bien) state.SkipWithError("a run did not import or validate every line");
      tiempos[i] += segundos;
      if (i == 2) ventanaIteracion += segundos;
    }
    state.SetIterationTime(ventanaIteracion / 2);
  }
  const auto velocidad = [&state](double segundos) {
    return 2.0 * static_cast<double>(state.iterations()) * kLineas / segundos;
  };
  state.counters["libreria_lineas_s"] = velocidad(tiempos[0]);
  state.counters["ejecucion_lineas_s"] = velocidad(tiempos[1]);
  state.counters["ventana_lineas_s"] = velocidad(tiempos[2]);
  state.counters["ventana_frente_libreria"] = tiempos[0] / tiempos[2];
  state.SetItemsProcessed(state.iterations() * kLineas);
}

// ---- The library beside its floor ----

// A field of a line: its first index (from 0) and its width.
struct Trozo {
  int inicio;
  int longitud;
};

// The fields of a declared line by the record layout: the common part, then
// the part of each book, found by the book's letter.
struct Disposicion {
  std::vector<Trozo> comun;
  std::map<char16_t, std::vector<Trozo>> libros;
};

Disposicion LaDisposicion() {
  using Kendrum::Importacion::PosicionDeclarado;
  const std::pair<const char16_t*, const char16_t*> partes[] = {
      {u"PFE_", u"EF"}, {u"PFR_", u"RS"}, {u"PBI_", u"IJ"}, {u"PDOI_", u"U"}};
  Disposicion d;
  std::set<QString> vistos;
  for (const auto& [elemento, nombre] : Kendrum::Importacion::NombresDeclarado()) {
    if (!vistos.insert(nombre).second) continue;
    const auto p = PosicionDeclarado(nombre);
    const Trozo trozo{p.posicion - 1, p.longitud};
    if (!nombre.contains(u'_')) d.comun.push_back(trozo);
    for (const auto& [prefijo, letras] : partes)
      if (nombre.startsWith(QStringView(prefijo)))
        for (const char16_t* l = letras; *l; ++l) d.libros[*l].push_back(trozo);
  }
  // The mark of received invoices has a name of its own only in the layout.
  const auto marca = PosicionDeclarado(u"PFR_MAR");
  for (char16_t l : {u'R', u'S'}) d.libros[l].push_back({marca.posicion - 1, marca.longitud});
  return d;
}

// The validation floor: every line read as the library's caller reads it,
// and every field of its layout cut into a text of its own, blanks trimmed.
// Answers the lines read.
int LeerYPartir(const QString& ruta, const Disposicion& d) {
  LectorRegistros entrada(ruta);
  std::vector<QString> campos;
  int lineas = 0;
  int64_t suma = 0;
  while (!entrada.Fin()) {
    const QString linea = entrada.Linea();
    campos.clear();
    const auto cortar = [&](const std::vector<Trozo>& trozos) {
      for (const Trozo& t : trozos)
        campos.push_back(QStringView(linea).mid(t.inicio, t.longitud).trimmed().toString());
    };
    cortar(d.comun);
    const char16_t letra = linea.size() > 98 ? linea[98].unicode() : u' ';
    if (const auto libro = d.libros.find(letra); libro != d.libros.end()) cortar(libro->second);
    suma += static_cast<int64_t>(campos.size()) + campos[4].size();
    ++lineas;
  }
  benchmark::DoNotOptimize(suma);
  return lineas;
}

// The floor of an import: the rows an earlier import stored, records and own
// data, copied by SQLite itself into a fresh copy of the same schema and
// indexes, the database at `destino`: one INSERT ... SELECT per table from
// the database at `origen` where that import left them, in one transaction,
// with the settings the library gives its handle. Answers the records
// stored.
int CopiarConInsertSelect(const QString& destino, const QString& origen) {
  sqlite3* base = nullptr;
  sqlite3_open_v2(destino.toUtf8().constData(), &base, SQLITE_OPEN_READWRITE, nullptr);
  const auto ejecutar = [base](const QByteArray& sql) {
    if (sqlite3_exec(base, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(base));
  };
  ejecutar("PRAGMA synchronous=FULL; PRAGMA temp_store=MEMORY; PRAGMA cache_size=-32768; ATTACH '" +
           origen.toUtf8() + "' AS origen; BEGIN IMMEDIATE");
  const QByteArray comunes =
      "CSDO, CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, FDO, TIPOIMP, BIMP, "
      "CUOTA, IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG";
  ejecutar("INSERT INTO tOperadores (" + comunes + ") SELECT " + comunes +
           " FROM origen.tOperadores ORDER BY CSDO");
  const int almacenados = sqlite3_changes(base);
  for (const char* tabla : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
    ejecutar(QByteArray("INSERT INTO ") + tabla + " SELECT * FROM origen." + tabla);
  ejecutar("COMMIT; DETACH origen");
  sqlite3_close(base);
  return almacenados;
}

// The file of `lineas` lines, written once per size for the whole run.
QString FicheroDe(int lineas) {
  static QTemporaryDir carpeta;
  static std::map<int, QString> ficheros;
  QString& ruta = ficheros[lineas];
  if (ruta.isEmpty())
    ruta = EscribirFichero(carpeta.filePath(QStringLiteral("LR14_%1.txt").arg(lineas)), lineas);
  return ruta;
}

void BM_ValidarFrenteSuelo(benchmark::State& state) {
  const int lineas = static_cast<int>(state.range(0));
  const QString ruta = FicheroDe(lineas);
  const Disposicion disposicion = LaDisposicion();
  const auto bases = NuevasBases();
  Bench::Tiempos tiempos[2];  // library, floor
  for (auto _ : state) {
    double iteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      QElapsedTimer reloj;
      reloj.start();
      const bool bien = forma == 0 ? Libreria(ModoEjecucion::Validar, ruta) == lineas - 1
                                   : LeerYPartir(ruta, disposicion) == lineas;
      const double segundos = Bench::Segundos(reloj);
      if (!bien) state.SkipWithError("a run did not read every line");
      tiempos[forma].Anadir(segundos);
      if (forma == 0) iteracion += segundos;
    }
    state.SetIterationTime(iteracion / 2);
  }
  Bench::Informar(state, "libreria", tiempos[0], tiempos[1]);
  state.SetItemsProcessed(state.iterations() * lineas);
}

void BM_ImportarFrenteSuelo(benchmark::State& state) {
  const int lineas = static_cast<int>(state.range(0));
  const QString ruta = FicheroDe(lineas);
  const Disposicion disposicion = LaDisposicion();
  // The rows of the first import, kept for the floor to copy.
  QTemporaryDir guardadas;
  const QString origen = guardadas.filePath(QStringLiteral("importadas.mdb"));
  enum Forma { kLibreria, kSuelo, kEjecucion };
  Bench::Tiempos tiempos[3];
  Bench::Tiempos conLectura;  // the floor with the file read and split first
  for (auto _ : state) {
    double iteracion = 0;
    for (const Forma forma : {kEjecucion, kLibreria, kSuelo, kSuelo, kLibreria, kEjecucion}) {
      const auto bases = NuevasBases();
      QElapsedTimer reloj;
      reloj.start();
      bool bien = false;
      double lectura = 0;
      if (forma == kLibreria) {
        bien = Libreria(ModoEjecucion::Importar, ruta) == lineas - 1;
      } else if (forma == kEjecucion) {
        bien = Lineas(ModoEjecucion::Importar, ruta, guardadas.path()) == lineas - 1;
      } else {
        bien = LeerYPartir(ruta, disposicion) == lineas;
        lectura = Bench::Segundos(reloj);
        reloj.start();
        bien = bien && CopiarConInsertSelect(bases->mod(), origen) == lineas - 1;
      }
      const double segundos = Bench::Segundos(reloj);
      if (forma == kSuelo) conLectura.Anadir(lectura + segundos);
      bien = bien && Guardados(*bases) == lineas - 1;
      if (!bien) state.SkipWithError("a run did not store every record");
      tiempos[forma].Anadir(segundos);
      if (forma == kEjecucion) iteracion += segundos;
      // The library keeps its handle open by path; each run's database goes
      // with the run, and so does its handle, as the floor's does.
      if (forma != kSuelo) Kendrum::cConexionDAO::CerrarArchivo(bases->mod());
      if (forma != kSuelo && !QFile::exists(origen)) QFile::copy(bases->mod(), origen);
    }
    state.SetIterationTime(iteracion / 2);
  }
  Bench::Informar(state, "ejecucion", tiempos[kEjecucion], tiempos[kSuelo]);
  state.counters["libreria_s"] = tiempos[kLibreria].Minimo();
  state.counters["proporcion_libreria"] = Bench::Proporcion(tiempos[kLibreria], tiempos[kSuelo]);
  state.counters["suelo_con_lectura_s"] = conLectura.Minimo();
  state.counters["proporcion_con_lectura"] = Bench::Proporcion(tiempos[kEjecucion], conLectura);
  state.SetItemsProcessed(state.iterations() * lineas);
}

void BM_ImportarFichero(benchmark::State& state) { Ejecutar(state, ModoEjecucion::Importar); }
void BM_ValidarFichero(benchmark::State& state) { Ejecutar(state, ModoEjecucion::Validar); }

BENCHMARK(BM_ImportarFichero)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidarFichero)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValidarFrenteSuelo)
    ->Arg(Bench::Tamano(100'000))
    ->Arg(Bench::Tamano(1'000'000))
    ->Iterations(Bench::Iteraciones(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportarFrenteSuelo)
    ->Arg(Bench::Tamano(100'000))
    ->Iterations(Bench::Iteraciones(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportarFrenteSuelo)
    ->Arg(Bench::Tamano(1'000'000))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The windows run without a screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return EjecutarBenchmarks<QApplication>(argc, argv);
}
