/*
 * Builds the first record of a submission file from the data shared by the submission and the
 * marks, count and totals of that one file. The writer calls EscribirRegistroDeclarante after the
 * declared rows, over the line it kept free, because the count and totals are complete only then.
 * Each value goes to its own place, so the order of the fields in the code does not affect the
 * record.
 */
#include "program/output/soporte/CamposSoporte.h"
#include "program/output/soporte/LineaSoporte.h"
#include "program/output/soporte/RegistrosEnvio.h"
#include "program/shell/controles/Windows1252.h"

namespace {

struct Campos {
  CampoSoporte TIPOREG = CampoDeclarante(u"TIPOREG");
  CampoSoporte MODELO = CampoDeclarante(u"MODELO");
  CampoSoporte EJERCICIO = CampoDeclarante(u"EJERCICIO");
  CampoSoporte NIFDTE = CampoDeclarante(u"NIFDTE");
  CampoSoporte NOMBRE = CampoDeclarante(u"NOMBRE");
  CampoSoporte TS = CampoDeclarante(u"TS");
  CampoSoporte TELEFONO = CampoDeclarante(u"TELEFONO");
  CampoSoporte NOMBREPC = CampoDeclarante(u"NOMBREPC");
  CampoSoporte DECLMOD = CampoDeclarante(u"DECLMOD");
  CampoSoporte DECLEJE = CampoDeclarante(u"DECLEJE");
  CampoSoporte DECLPER = CampoDeclarante(u"DECLPER");
  CampoSoporte DECLNUM = CampoDeclarante(u"DECLNUM");
  CampoSoporte DECLCOM = CampoDeclarante(u"DECLCOM");
  CampoSoporte DECLSUS = CampoDeclarante(u"DECLSUS");
  CampoSoporte DECLIDA = CampoDeclarante(u"DECLIDA");
  CampoSoporte PERIODO = CampoDeclarante(u"PERIODO");
  CampoSoporte NUMREG = CampoDeclarante(u"NUMREG");
  CampoSoporte TOTALBI = CampoDeclarante(u"TOTALBI");
  CampoSoporte TOTALCUO = CampoDeclarante(u"TOTALCUO");
  CampoSoporte TOTALFAC = CampoDeclarante(u"TOTALFAC");
  CampoSoporte BLANCOS = CampoDeclarante(u"BLANCOS");
  CampoSoporte NIFREP = CampoDeclarante(u"NIFREP");
  // The stamp's place is a constant of the record format, so it is not looked up by name.
  CampoSoporte SELLO = {u"718", Kendrum::Importacion::kSelloDeclarante};
};

// The number of the earlier return: "718", the year, the period and its
// sequence, as the current return's own number is built; 0 for none.
QString DeclaracionAnterior(const DatosEnvio& envio, int32_t declAnterior) {
  using CamposSoporte::FormatoNumero;
  // Cifras pads this single digit, so a return without an earlier one gets a field full of zeros,
  // not blanks.
  if (declAnterior == 0) return QStringLiteral("0");
  // Year 2014, period 3 and earlier sequence 12 give "718", "2014", "03" and "0012", that is
  // 7182014030012.
  return QStringLiteral("718") + FormatoNumero(envio.Ejercicio, 0, u'0') +
         FormatoNumero(envio.Periodo, 2, u'0') + FormatoNumero(declAnterior, 4, u'0');
}

}  // namespace

void EscribirRegistroDeclarante(char* destino, const DatosEnvio& envio,
                                const DatosFichero& fichero) {
  static const Campos c;
  LineaSoporte l(destino);
  l.Texto(c.TIPOREG, u"1");
  l.Texto(c.MODELO, u"718");
  l.Numero(c.EJERCICIO, envio.Ejercicio);
  l.Texto(c.NIFDTE, envio.NIF);
  l.Texto(c.NOMBRE, envio.nombre);
  l.Texto(c.TS, CamposSoporte::LetraSoporte(envio.ModoPresentacion));
  // The telephone is text, so this is the cell overload: plain digits are zero-padded on the left
  // and an empty telephone gives zeros.
  l.Numero(c.TELEFONO, envio.TelefonoPd);
  l.Texto(c.NOMBREPC, envio.NombrePd);
  // The return's identification number, field by field.
  l.Texto(c.DECLMOD, u"718");
  l.Numero(c.DECLEJE, envio.Ejercicio);
  l.Numero(c.DECLPER, envio.Periodo);
  // In a telematic file this holds return and part together: return 3, part 2 is 302. The single
  // file passes the return's sequence alone.
  l.Numero(c.DECLNUM, fichero.secuencia);
  l.Texto(c.DECLCOM, fichero.Complementaria);
  l.Texto(c.DECLSUS, fichero.Sustitutiva);
  l.Cifras(c.DECLIDA, DeclaracionAnterior(envio, fichero.DeclAnterior));
  // The code may be text, a number or empty: text is left-aligned, a number is zero-padded, and an
  // empty value leaves the field blank.
  const Kendrum::Valor periodo = CamposSoporte::CodigoTrimestre(envio.Periodo, envio.Periodicidad);
  if (periodo.EsTexto())
    l.Texto(c.PERIODO, periodo.Texto());
  else if (!periodo.EsVacio())
    l.Numero(c.PERIODO, periodo.Entero16());
  // The count leaves out this record itself; like the totals below, it covers one file, so each
  // part of a split carries its own.
  l.Numero(c.NUMREG, fichero.registros);
  l.ImporteConSigno(c.TOTALBI, fichero.totales.base);
  l.ImporteConSigno(c.TOTALCUO, fichero.totales.cuota);
  l.ImporteConSigno(c.TOTALFAC, fichero.totales.total);
  l.Texto(c.BLANCOS, u"");
  l.Texto(c.NIFREP, envio.NIFRepLegal);
  l.Texto(c.SELLO, u"718");
}

QString GenerarRegistroDeclarante(const DatosEnvio& envio, const DatosFichero& fichero) {
  QByteArray registro(kLongitudRegistro, Qt::Uninitialized);
  EscribirRegistroDeclarante(registro.data(), envio, fichero);
  return DeWindows1252(registro);
}
