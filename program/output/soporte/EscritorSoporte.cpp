#include "program/output/soporte/EscritorSoporte.h"

#include <QSaveFile>

#include <cerrno>
#include <memory>
#include <vector>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cExportacion.h"
#include "program/output/soporte/CamposSoporte.h"
#include "program/output/soporte/LineaSoporte.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/FilasEliminadas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/Relanzar.h"
#include "program/shell/seleccion/NombresFichero.h"

using Kendrum::Fallo;
using Kendrum::LectorDeclaradosFichero;

namespace {

constexpr int32_t kLineasPorAviso = 1000;
constexpr qsizetype kBloque = qsizetype{64} * 1024;  // bytes gathered before each write
constexpr int32_t kMaximoFicheros = 99;              // the part takes two digits of the sequence

// The file could not be opened, written or put in place: the reason is the
// system's error number of the call that just failed.
[[noreturn]] void FalloFichero(const QString& ruta, const QSaveFile& fichero) {
  LanzarFalloEscritura(ruta, fichero, errno);
}

int32_t RegistrosDeclaracion(int32_t codDecla) {
  auto declaraciones =
      Kendrum::Registro::Crear<Kendrum::cDeclaraciones>(QStringLiteral("Kendrum.cDeclaraciones"));
  declaraciones->mdbmod = RutaMdbMod;
  const int32_t registros = Kendrum::CLng(declaraciones->ObtenerDetalles(codDecla).matriz()(0));
  // None: the return may be gone (another copy of the program deleted it).
  if (registros == 0) ExigirDeclaracion(codDecla);
  return registros;
}

std::unique_ptr<LectorDeclaradosFichero> Filas(int32_t codDecla) {
  auto exportacion =
      Kendrum::Registro::Crear<Kendrum::cExportacion>(QStringLiteral("Kendrum.cExportacion"));
  exportacion->mdbmod = RutaMdbMod;
  return exportacion->LeerDeclaradosParaFichero(codDecla);
}

// One file being written through its temporary name.
class Fichero {
 public:
  Fichero(const QString& ruta, const SeguimientoEscritura& seguimiento)
      : ruta_(ruta), fichero_(ruta), seguimiento_(seguimiento) {
    bloque_.reserve(kBloque + kLongitudRegistro + 2);
    if (seguimiento_.alEmpezarFichero) seguimiento_.alEmpezarFichero(ruta_);
    if (!fichero_.open(QIODevice::WriteOnly)) FalloFichero(ruta_, fichero_);
  }

  // Record `numero` of the file (1 the declarant record), written by
  // `escribir` straight into the block; a fault writing it is raised again
  // naming the file and the record.
  template <class F>
  void Registro(int32_t numero, F&& escribir) {
    const qsizetype inicio = bloque_.size();
    bloque_.resize(inicio + kLongitudRegistro + 2);
    char* registro = bloque_.data() + inicio;
    try {
      escribir(registro);
    } catch (const Fallo& f) {
      throw f.ConPrefijo(Texto(541).arg(ruta_).arg(numero));
    }
    registro[kLongitudRegistro] = '\r';
    registro[kLongitudRegistro + 1] = '\n';
    if (bloque_.size() >= kBloque) Escribir();
    if (++pendientes_ == kLineasPorAviso) Avisar();
  }

  // Keeps the first line's place for the declarant record, which counts and
  // sums the rows after it, and goes back to it once they are written.
  void ReservarPrimeraLinea() {
    bloque_.fill(' ', kLongitudRegistro);
    bloque_.append("\r\n", 2);
  }
  void VolverAPrimeraLinea() {
    Escribir();
    if (!fichero_.seek(0)) FalloFichero(ruta_, fichero_);
  }

  // Renames the temporary file to its name; without this the destructor
  // removes it.
  void Terminar() {
    Escribir();
    if (!fichero_.commit()) FalloFichero(ruta_, fichero_);
    Avisar();
  }

 private:
  void Escribir() {
    if (fichero_.write(bloque_) != bloque_.size()) FalloFichero(ruta_, fichero_);
    bloque_.resize(0);
  }
  void Avisar() {
    if (seguimiento_.alAvanzar && pendientes_ > 0) seguimiento_.alAvanzar(pendientes_);
    pendientes_ = 0;
  }

  QString ruta_;
  QSaveFile fichero_;
  QByteArray bloque_;
  const SeguimientoEscritura& seguimiento_;
  int32_t pendientes_ = 0;
};

// GrabarDatosEnFichero: the declarant record, then at most `maximo` rows of
// `filas`, those of return `codDecla`. A file of no rows is kept only while
// the return is stored.
void GrabarDatosEnFichero(const QString& ruta, int32_t maximo, DatosFichero fichero,
                          LectorDeclaradosFichero& filas, int32_t codDecla, const DatosEnvio& envio,
                          const SeguimientoEscritura& seguimiento) {
  Fichero f(ruta, seguimiento);
  f.ReservarPrimeraLinea();
  std::vector<QString> fila;
  while (fichero.registros < maximo && filas.Siguiente(fila)) {
    f.Registro(fichero.registros + 2,
               [&](char* registro) { EscribirRegistroDeclarado(registro, envio, fila); });
    SumarTotales(fichero.totales, fila);
    ++fichero.registros;
  }
  if (fichero.registros == 0) ExigirDeclaracion(codDecla);
  f.VolverAPrimeraLinea();
  f.Registro(1, [&](char* registro) { EscribirRegistroDeclarante(registro, envio, fichero); });
  f.Terminar();
}

DatosFichero Propios(const DeclaracionEnvio& d, int32_t secuencia) {
  return {.Complementaria = d.Complementaria,
          .Sustitutiva = d.Sustitutiva,
          .DeclAnterior = d.DeclAnterior,
          .secuencia = secuencia};
}

// A part after the first is a complementary return of the return itself.
DatosFichero Complementaria(const DeclaracionEnvio& d, int32_t secuencia) {
  return {.Complementaria = QStringLiteral("C"), .DeclAnterior = d.SECDECI, .secuencia = secuencia};
}

}  // namespace

int32_t NumeroFicherosTelematicos(int32_t registros) {
  return (registros + kRegistrosPorFichero - 1) / kRegistrosPorFichero;
}

std::vector<ParteEnvio> PlanEnvio(const DeclaracionEnvio& declaracion, const QString& ruta,
                                  int32_t registros) {
  // The sequence: the return's two digits, then the part's two.
  const int32_t base = declaracion.SECDECI * 100;
  const int32_t ficheros = NumeroFicherosTelematicos(registros);
  if (ficheros <= 1) return {{ruta, Propios(declaracion, base + 1)}};
  if (ficheros > kMaximoFicheros)
    throw Fallo(Kendrum::FalloDesbordamiento, kOrigenVertalo, Texto(543).arg(registros));
  std::vector<ParteEnvio> partes;
  partes.reserve(ficheros);
  for (int16_t k = 1; k <= ficheros; ++k) {
    const DatosFichero marcas =
        k == 1 ? Propios(declaracion, base + k) : Complementaria(declaracion, base + k);
    partes.push_back({NombreFicheroNumerado(ruta, k), marcas});
  }
  return partes;
}

void GrabarDeclaracionesParaEnvioFicheroUnico(const DatosEnvio& envio,
                                              const DeclaracionEnvio& declaracion,
                                              const QString& ruta,
                                              const SeguimientoEscritura& seguimiento) {
  auto filas = Filas(declaracion.CodDecla);
  GrabarDatosEnFichero(ruta, INT32_MAX, Propios(declaracion, declaracion.SECDECI), *filas,
                       declaracion.CodDecla, envio, seguimiento);
}

bool GrabarDeclaracionesParaEnvioFicheroTelematico(
    const DatosEnvio& envio, const DeclaracionEnvio& declaracion, const QString& ruta,
    const std::function<bool(int32_t)>& confirmarPartes, const SeguimientoEscritura& seguimiento) {
  const std::vector<ParteEnvio> partes =
      PlanEnvio(declaracion, ruta, RegistrosDeclaracion(declaracion.CodDecla));
  if (partes.size() > 1 && !confirmarPartes(static_cast<int32_t>(partes.size()))) return false;
  auto filas = Filas(declaracion.CodDecla);
  for (const ParteEnvio& parte : partes)
    GrabarDatosEnFichero(parte.ruta, kRegistrosPorFichero, parte.marcas, *filas,
                         declaracion.CodDecla, envio, seguimiento);
  return true;
}
