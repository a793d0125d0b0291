/*
 * Copies a validated record file line by line, cleaning each line and stamping the declarant
 * record, either into one file or into telematic parts. Both copies take their source from
 * FuenteCopias, check each destination with ExigirDestino before opening it, and commit only after
 * the last line is written. The telematic copy reads the declarant record once and has
 * RehacerCabeceraParte rebuild it for each part with that part's totals from the validation run.
 * PartesTelematicas gives the number of parts from the line count alone and must agree with the
 * point where the copying loop opens a new one.
 */
#include "program/output/ejecucion/CopiasConSello.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <vector>

#include "library/data/Fallo.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/Lectura.h"
#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/output/ejecucion/LectorRegistros.h"
#include "program/output/ejecucion/PrepararFicheroImportacion.h"
#include "program/output/ejecucion/TotalesCalculados.h"
#include "program/output/soporte/CamposSoporte.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/Relanzar.h"
#include "tressa/cMiscelaneos.h"

using Kendrum::Importacion::kSelloDeclarante;
using Kendrum::Importacion::PosicionCampo;
using Kendrum::Importacion::TextoCampo;

namespace {

constexpr long kFalloAccesoRuta = 75;  // path/file access error
constexpr int32_t kLineasPorAviso = 100;
constexpr int kTextoDestinoPropio = 724;
const QString kSello = QStringLiteral("718");

// The path a file has or would have, links resolved where it exists.
QString RutaReal(const QString& ruta) {
  // canonicalFilePath() is empty for a file that does not exist, which would make any two missing
  // files compare equal; hence the absolute path for those.
  const QFileInfo info(ruta);
  return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

void EscribirLinea(QSaveFile& salida, const QString& linea) {
  Escribir(salida, AWindows1252(linea) + "\r\n");
}

void ExigirDestino(const QString& destino, const QString& rutaElegida, const QString& carpeta) {
  if (!DestinoAdmitido(destino, rutaElegida, carpeta))
    throw Kendrum::Fallo(kFalloAccesoRuta, kOrigenVertalo,
                         Texto(kTextoDestinoPropio).arg(QDir::toNativeSeparators(destino)));
}

// A whole number of `ancho` digits, zeros on the left.
QString Digitos(double valor, int16_t ancho) {
  return CamposSoporte::FormatoNumero(valor, ancho, u'0');
}

// An amount as the declarant record carries it: its sign position, then 17
// digits of the absolute value.
QString ImporteCabecera(double centesimas) {
  // The result has 18 characters: 12345 becomes a blank followed by 00000000000012345.
  return centesimas < 0 ? u'N' + CamposSoporte::FormatoImporte(centesimas, 17, u'0')
                        : u' ' + Digitos(centesimas, 17);
}

}  // namespace

int16_t PartesTelematicas(int32_t lineas) {
  constexpr int32_t n = TotalesCalculados::kRegistrosPorParte;
  // Rounds up after taking off the declarant record. With 7,999 per part, 8,000 lines give 15,997
  // / 7,999 = 1 part and 8,001 lines give 15,998 / 7,999 = 2. An empty file still counts as 1.
  return static_cast<int16_t>(std::max(1, (lineas - 1 + n - 1) / n));
}

QString FuenteCopias(const QString& rutaElegida, bool estatal, const QString& carpeta) {
  return estatal ? QDir(carpeta).filePath(kArchivoConvertido) : rutaElegida;
}

bool DestinoAdmitido(const QString& destino, const QString& rutaElegida, const QString& carpeta) {
  // Paths are compared with links resolved, so an existing link to the source is refused too. The
  // converted file is refused even when the run did not use it.
  const QString real = RutaReal(destino);
  return real != RutaReal(rutaElegida) &&
         real != RutaReal(QDir(carpeta).filePath(kArchivoConvertido));
}

void CopiarFicheroConSelloParaDVD(const QString& rutaElegida, bool estatal, const QString& destino,
                                  const QString& carpeta, const AvisosCopia& avisos) {
  ExigirDestino(destino, rutaElegida, carpeta);
  const QString fuente = FuenteCopias(rutaElegida, estatal, carpeta);
  const UsoTressa<Tressa::cMiscelaneos> tressa;
  const QString blanco = QStringLiteral(" ");
  // Counting takes a pass of its own over the source, before the reader for the copy is opened.
  const int32_t total = ContarLineas(fuente);
  if (avisos.alEmpezar) avisos.alEmpezar(total);
  LectorRegistros entrada(fuente);
  QSaveFile salida(destino);
  AbrirParaEscribir(salida);
  // An empty source skips both this block and the loop, and an empty file is put in place.
  if (!entrada.Fin()) {
    const QString declarante = tressa->ValidarCaracErrEnImp(entrada.Linea(), blanco);
    // Positions count from 1, so posicion - 1 characters stand before the stamp. The record must
    // reach that far: left() returns a shorter one whole, and the stamp would follow its last
    // character directly.
    EscribirLinea(salida, declarante.left(kSelloDeclarante.posicion - 1) + kSello);
  }
  for (int32_t copiadas = 0; !entrada.Fin(); ++copiadas) {
    // A source of 251 lines has 250 after the declarant record: notices of 100 go out before the
    // 1st, 101st and 201st of them, and a last one of 251 after the commit.
    if (copiadas % kLineasPorAviso == 0 && avisos.alAvanzar) avisos.alAvanzar(kLineasPorAviso);
    EscribirLinea(salida, tressa->ValidarCaracErrEnImp(entrada.Linea(), blanco));
  }
  // Committed before the last notice, so completion is not announced when the file could not be
  // put in place.
  Confirmar(salida);
  if (avisos.alAvanzar) avisos.alAvanzar(total);
}

void CopiarFicheroConSelloParaTEL(const QString& rutaElegida, bool estatal,
                                  const std::function<QString(int16_t parte)>& nombreParte,
                                  const TotalesCalculados& totales, const QString& carpeta) {
  const QString fuente = FuenteCopias(rutaElegida, estatal, carpeta);
  const UsoTressa<Tressa::cMiscelaneos> tressa;
  const QString blanco = QStringLiteral(" ");
  LectorRegistros entrada(fuente);
  // Held by pointer because a QSaveFile can be neither copied nor moved. The parts stay open
  // together until the end, and a fault before the commits discards them all.
  std::vector<std::unique_ptr<QSaveFile>> partes;
  // Read without asking Fin() first: the source must hold at least its declarant record.
  const QString declarante = tressa->ValidarCaracErrEnImp(entrada.Linea(), blanco);
  // The part's number follows from how many are already open, so parts must be opened in order.
  // The new one becomes partes.back(), where the loop writes.
  const auto abrirParte = [&] {
    const auto parte = static_cast<int16_t>(partes.size() + 1);
    const QString nombre = nombreParte(parte);
    ExigirDestino(nombre, rutaElegida, carpeta);
    partes.push_back(std::make_unique<QSaveFile>(nombre));
    AbrirParaEscribir(*partes.back());
    EscribirLinea(*partes.back(), RehacerCabeceraParte(declarante, parte, totales));
  };
  abrirParte();
  static const PosicionCampo kPais = Kendrum::Importacion::PosicionDeclarado(u"PAIS");
  // Starts at 1 so that the count includes the line being copied when the split is tested.
  for (int32_t copiadas = 1; !entrada.Fin(); ++copiadas) {
    QString linea = entrada.Linea();
    // Greece's own code is the one the administration reads.
    if (Kendrum::Importacion::SinBlancos(TextoCampo(linea, kPais)) == u"EL")
      linea.replace(kPais.posicion - 1, kPais.longitud, QStringLiteral("GR"));
    EscribirLinea(*partes.back(), tressa->ValidarCaracErrEnImp(linea, blanco));
    // The test for remaining lines avoids a last part with nothing but its header: exactly 7,999
    // lines stay in one part, and the 8,000th opens the second.
    if (copiadas % TotalesCalculados::kRegistrosPorParte == 0 && !entrada.Fin()) abrirParte();
  }
  // No commit starts until the last line of the last part is written, so a fault while copying
  // leaves none of them in place.
  for (const auto& parte : partes) Confirmar(*parte);
}

// The record is put together from left to right by appending, so each piece must have exactly the
// width of the field it replaces, or the ones after it would shift.
QString RehacerCabeceraParte(const QString& declarante, int16_t parte,
                             const TotalesCalculados& totales) {
  using Kendrum::Importacion::PosicionDeclarante;
  static const PosicionCampo kModelo = PosicionDeclarante(u"DECLMOD"),
                             kNumero = PosicionDeclarante(u"DECLNUM"),
                             kComplementaria = PosicionDeclarante(u"DECLCOM"),
                             kPeriodo = PosicionDeclarante(u"PERIODO"),
                             kRegistros = PosicionDeclarante(u"NUMREG"),
                             kTotalFacturas = PosicionDeclarante(u"TOTALFAC");
  // The return's number ends in the part's two digits.
  constexpr int kDigitosParte = 2;
  const QString& r = declarante;
  // A number ending in 4500 ends in 4502 for part 2. Two digits leave room for parts 1 to 99.
  QString cabecera = r.left(kNumero.posicion - 1 + kNumero.longitud - kDigitosParte) +
                     Digitos(parte, kDigitosParte);
  if (parte == 1) {
    // The marks and the earlier return's number, through the period, as
    // they stand.
    cabecera +=
        TextoCampo(r, {kComplementaria.posicion, kRegistros.posicion - kComplementaria.posicion});
  } else {
    // The earlier return is the first part: the same model, year and
    // period, its own sequence written in four digits.
    cabecera += QStringLiteral("C ");
    cabecera += TextoCampo(r, {kModelo.posicion, kNumero.posicion - kModelo.posicion});
    // Drops the last two digits and fills with zeros on the left to the full width: in a field of
    // six, 001200 would become 000012.
    cabecera += TextoCampo(r, {kNumero.posicion, kNumero.longitud - kDigitosParte})
                    .toString()
                    .rightJustified(kNumero.longitud, u'0');
    cabecera += TextoCampo(r, kPeriodo);
  }
  using T = TotalesCalculados;
  // Both branches have filled the record up to NUMREG by now; the part's count comes next, then
  // its three amounts of 18 characters.
  cabecera += Digitos(totales.Dato(parte, T::Registros, T::Calculado),
                      static_cast<int16_t>(kRegistros.longitud));
  for (auto campo : {T::Bases, T::Cuotas, T::Facturas})
    cabecera += ImporteCabecera(totales.Dato(parte, campo, T::Calculado));
  // The rest as it stands, up to the stamp.
  const int finTotales = kTotalFacturas.posicion - 1 + kTotalFacturas.longitud;
  // Keeps what lies between the last total and the stamp: in a record of 500 with totals ending at
  // 200 and a stamp of 3, that is 297 characters. The lower limit of 0 matters because mid() takes
  // a length of -1 as everything to the end.
  return cabecera +
         r.mid(finTotales,
               std::max<qsizetype>(0, r.size() - kSelloDeclarante.longitud - finTotales)) +
         kSello;
}
