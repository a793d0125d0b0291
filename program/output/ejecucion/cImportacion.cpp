/*
 * Takes the lines of a run one by one through the library and keeps what the next line needs.
 * Since each verdict is sent along with the following line, the lines have to come in file order.
 * The import and validation methods share ConfigurarServidor and Clasificar; validation also
 * passes its accepted records to AcumularTotales. VerificarTotales compares those sums with the
 * declared ones, so it makes sense only after the last line.
 */
#include "program/output/ejecucion/cImportacion.h"

#include "library/data/Registro.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/Importacion.h"
#include "library/validation/Lectura.h"
#include "library/validation/cImportacion.h"
#include "program/output/ejecucion/ArchivoErrores.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/DescripcionError.h"
#include "program/shell/fallos/Relanzar.h"

using Kendrum::Importacion::NumeroInicial;

namespace {

constexpr long kFalloSinObjeto = 91;  // object variable not set
constexpr int kTextoSinDeclarante = 725;

std::unique_ptr<Kendrum::cImportacion> NuevoServidor() {
  return Kendrum::Registro::Crear<Kendrum::cImportacion>(QStringLiteral("Kendrum.cImportacion"));
}

// A signed amount field: a leading "N" or "n" makes the rest negative.
double Importe(QStringView campo) {
  // The letter is cut off before the number is read: "N00150" gives minus the number in "00150".
  if (campo.startsWith(u'N') || campo.startsWith(u'n')) return -NumeroInicial(campo.mid(1));
  return NumeroInicial(campo);
}

}  // namespace

// Only the line's own faults are written: a line the library leaves
// unclassified keeps the verdict of the line before, not its faults.
void cImportacion::EscribirFallos(const Kendrum::Valor& fallos, ArchivoErrores& errores,
                                  int32_t numeroLinea) {
  // The type is tested first, so matriz() is read only from a value that holds a matrix.
  if (fallos.EsMatriz() && !Kendrum::Importacion::SinFallos(fallos.matriz()))
    errores.EscribirErrores(fallos.matriz(), numeroLinea);
}

int32_t cImportacion::importDeclarado(QString& linea, ArchivoErrores& errores,
                                      int32_t numeroLinea) {
  Kendrum::Valor fallos;
  const int32_t tipo = importDeclarado(linea, fallos);
  // The verdict is already stored here, so a fault while writing leaves the state of this line and
  // not that of the one before.
  EscribirFallos(fallos, errores, numeroLinea);
  return tipo;
}

// Estatal is sent only here, not in a validation. ExisDte goes out with the rest of the state but
// is not read back, so an import leaves it as it was.
int32_t cImportacion::importDeclarado(QString& linea, Kendrum::Valor& fallos) {
  const auto servidor = NuevoServidor();
  ConfigurarServidor(*servidor);
  servidor->setEstatal(Estatal);
  int32_t sinUso = 0;
  servidor->importDeclarado(linea, fallos, sinUso);
  ResultImp = servidor->Resultado();
  RecDeclaracion = servidor->RechazarDeclaracion();
  return Clasificar(servidor->Sujeto());
}

int32_t cImportacion::ValDeclaracion(QString& linea, ArchivoErrores& errores, int32_t numeroLinea) {
  const auto servidor = NuevoServidor();
  ConfigurarServidor(*servidor);
  Kendrum::Valor fallos;
  int32_t sinUso = 0;
  servidor->ValDeclaracion(linea, fallos, sinUso);
  RecDeclaracion = servidor->RechazarDeclaracion();
  ResultImp = servidor->Resultado();
  // The library's flag is a number: anything but 0 counts as true here, and ConfigurarServidor
  // sends true back as -1.
  ExisDte = servidor->ExisDte() != 0;
  EscribirFallos(fallos, errores, numeroLinea);
  // The tests below use this result and not ImpAct, which after an unclassified line still holds
  // the kind of an earlier one and would count that line in the totals.
  const int32_t tipo = Clasificar(servidor->Sujeto());
  if (tipo == TipoLinea::Declarante) {
    // A declarant record starts the sums afresh, also a second one.
    parte_ = 1;
    // This comes before the result is tested, so a declarant record that is not Correcto also
    // clears the sums, and its declared figures stay at 0.
    totales_.emplace();
  }
  if ((tipo == TipoLinea::Declarante || tipo == TipoLinea::Declarado) &&
      ResultImp == Kendrum::ResultadoLinea::Correcto)
    AcumularTotales(linea);
  return tipo;
}

// Only part 0 is compared, because AcumularTotales writes declared figures nowhere else. The
// amounts are whole hundredths, which a double holds exactly up to 2^53, so the comparison needs
// no tolerance.
bool cImportacion::VerificarTotales() const {
  ExigirTotales();
  const TotalesCalculados& t = *totales_;
  for (auto campo : {TotalesCalculados::Registros, TotalesCalculados::Bases,
                     TotalesCalculados::Cuotas, TotalesCalculados::Facturas}) {
    if (t.Dato(0, campo, TotalesCalculados::Declarado) !=
        t.Dato(0, campo, TotalesCalculados::Calculado))
      return false;
  }
  return true;
}

void cImportacion::ConfigurarServidor(Kendrum::cImportacion& servidor) const {
  servidor.setMdbmod(RutaMdbMod);
  servidor.setMdblec(RutaMdbLec);
  servidor.setEjercicioMax(EjercicioMaximo);
  servidor.setEjercicioMin(EjercicioMinimo);
  servidor.setDeclaracion(Kendrum::Valor(CodDecla));
  servidor.setResultado(static_cast<uint8_t>(ResultImp));
  servidor.setRechazarDeclaracion(RecDeclaracion);
  servidor.setEjercicio(Ejercicio);
  servidor.setPeriodicidad(Periodicidad);
  servidor.setExisDte(ExisDte ? -1 : 0);
  servidor.setPeriodo(Periodo);
  servidor.setCodDte(CodDte);
}

// Each known kind is stored and returned by the same statement; the default returns without
// storing, which keeps ImpAct for the line before.
int32_t cImportacion::Clasificar(uint8_t sujeto) {
  switch (sujeto) {
    case Kendrum::SujetoLinea::Declarante:
      return ImpAct = TipoLinea::Declarante;
    case Kendrum::SujetoLinea::Declarado:
      return ImpAct = TipoLinea::Declarado;
    case Kendrum::SujetoLinea::Desconocido:
      return ImpAct = TipoLinea::Desconocida;
    default:
      return TipoLinea::Ninguna;
  }
}

// The field positions are static: they are looked up by name at the first call and kept, as this
// runs for each accepted record.
void cImportacion::AcumularTotales(const QString& linea) {
  using Kendrum::Importacion::PosicionDeclarado;
  using Kendrum::Importacion::PosicionDeclarante;
  using Kendrum::Importacion::TextoCampo;
  // The declarant record's return year, period, count and totals, and the
  // three amounts of a declared record that add up to them.
  static const Kendrum::Importacion::PosicionCampo kEjercicio = PosicionDeclarante(u"DECLEJE"),
                                                   kPeriodo = PosicionDeclarante(u"PERIODO"),
                                                   kRegistros = PosicionDeclarante(u"NUMREG"),
                                                   kTotalBases = PosicionDeclarante(u"TOTALBI"),
                                                   kTotalCuotas = PosicionDeclarante(u"TOTALCUO"),
                                                   kTotalFacturas = PosicionDeclarante(u"TOTALFAC"),
                                                   kBase = PosicionDeclarado(u"BIMP"),
                                                   kCuota = PosicionDeclarado(u"CUOTA"),
                                                   kFactura = PosicionDeclarado(u"IMPTF");
  const QStringView l(linea);
  ExigirTotales();
  TotalesCalculados& t = *totales_;
  if (l.startsWith(u'1')) {
    // Year and period replace those the run had, and ConfigurarServidor sends them with the lines
    // that follow, so the declared records are checked under the values of their own declarant
    // record.
    Ejercicio = static_cast<int16_t>(NumeroInicial(TextoCampo(l, kEjercicio)));
    Periodo = static_cast<int16_t>(NumeroInicial(TextoCampo(l, kPeriodo)));
    t.Poner(0, TotalesCalculados::Registros, TotalesCalculados::Declarado,
            NumeroInicial(TextoCampo(l, kRegistros)));
    t.Poner(0, TotalesCalculados::Bases, TotalesCalculados::Declarado,
            Importe(TextoCampo(l, kTotalBases)));
    t.Poner(0, TotalesCalculados::Cuotas, TotalesCalculados::Declarado,
            Importe(TextoCampo(l, kTotalCuotas)));
    t.Poner(0, TotalesCalculados::Facturas, TotalesCalculados::Declarado,
            Importe(TextoCampo(l, kTotalFacturas)));
  } else if (l.startsWith(u'2')) {
    const double importes[] = {Importe(TextoCampo(l, kBase)), Importe(TextoCampo(l, kCuota)),
                               Importe(TextoCampo(l, kFactura))};
    const TotalesCalculados::Campo campos[] = {TotalesCalculados::Bases, TotalesCalculados::Cuotas,
                                               TotalesCalculados::Facturas};
    // A declared record counts twice: in part 0, the whole file, and in its telematic part. A part
    // beyond the table makes Sumar throw once part 0 has been added to.
    for (int parte : {0, int{parte_}}) {
      t.Sumar(parte, TotalesCalculados::Registros, TotalesCalculados::Calculado, 1);
      for (int i = 0; i < 3; ++i)
        t.Sumar(parte, campos[i], TotalesCalculados::Calculado, importes[i]);
    }
    const auto registros =
        static_cast<int64_t>(t.Dato(0, TotalesCalculados::Registros, TotalesCalculados::Calculado));
    // The part moves on after the record that fills it: record 7,999 still joins part 1 and sets
    // parte_ to 2 for record 8,000. Record 159,980 fills part 20 and leaves 21, which is a fault
    // only if another record is accepted.
    if (registros % TotalesCalculados::kRegistrosPorParte == 0) ++parte_;
  }
}

// Reached without a table when a declared record is accepted, or the totals are checked, before a
// declarant record has come.
void cImportacion::ExigirTotales() const {
  if (!totales_) throw Kendrum::Fallo(kFalloSinObjeto, kOrigenVertalo, Texto(kTextoSinDeclarante));
}
