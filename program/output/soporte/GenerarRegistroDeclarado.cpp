/*
 * Turns one row of declared data into the 500 bytes of its type 2 record.
 * EscribirRegistroDeclarado checks the row, has a LineaSoporte blank the destination, writes the
 * part common to all books and then at most one book part, chosen by the code in kCDTL. Each part
 * keeps its field places in a static structure, looked up by name on first use and reused for
 * later rows. SumarTotales reads the same row separately, and its sums end up in the declarant
 * record of the file.
 */
#include "library/data/Fallo.h"
#include "library/store/DeclaradosFichero.h"
#include "program/output/soporte/LineaSoporte.h"
#include "program/output/soporte/RegistrosEnvio.h"
#include "program/shell/controles/Windows1252.h"

namespace {

using namespace Kendrum::ColumnasFichero;

CampoSoporte C(const char16_t* nombre) { return CampoDeclarado(nombre); }

struct Comunes {
  CampoSoporte TIPOREG = C(u"TIPOREG"), MODELO = C(u"MODELO"), EJERCICIO = C(u"EJERCICIO"),
               NIFDTE = C(u"NIFDTE"), NIF = C(u"NIF"), NREP = C(u"NREP"), NOMBRE = C(u"NOMBRE"),
               PAIS = C(u"PAIS"), CNIPR = C(u"CNIPR"), NIFDPR = C(u"NIFDPR"), CDTL = C(u"CDTL"),
               CDO = C(u"CDO"), FDE = C(u"FDE"), FDO = C(u"FDO"), TIPOIMP = C(u"TIPOIMP"),
               BIMP = C(u"BIMP"), CUOTA = C(u"CUOTA"), IMPTF = C(u"IMPTF"),
               BASEIMPCOSTE = C(u"BASEIMPCOSTE"), IDFACTURA = C(u"IDFACTURA"),
               NODEREG = C(u"NODEREG");
};

// Places are looked up for all these fields, even those that an early year leaves unwritten: the
// year gates are applied only in Emitida.
struct Emitidas {
  CampoSoporte NOFAC = C(u"PFE_NOFAC"), NOREG = C(u"PFE_NOREG"), IIA = C(u"PFE_IIA"),
               IFR = C(u"PFE_IFR"), TRE = C(u"PFE_TRE"), CRE = C(u"PFE_CRE"), SDI = C(u"PFE_SDI"),
               REFCAT = C(u"PFE_REFCAT"), IPM = C(u"PFE_IPM"), EJERMET = C(u"PFE_EJERMET"),
               IPPTDI = C(u"PFE_IPPTDI"), FMC = C(u"PFE_FMC"), IC = C(u"PFE_IC"), MC = C(u"PFE_MC"),
               MC_CC = C(u"PFE_MC_CC"), MAR = C(u"PFE_MAR");
};

struct Recibidas {
  CampoSoporte NOFAC = C(u"PFR_NOFAC"), NOREG = C(u"PFR_NOREG"), IIA = C(u"PFR_IIA"),
               CD = C(u"PFR_CD"), FMP = C(u"PFR_FMP"), IP = C(u"PFR_IP"), MP = C(u"PFR_MP"),
               MP_CC = C(u"PFR_MP_CC"), MAR = C(u"PFR_MAR");
};

struct Bienes {
  CampoSoporte PAD = C(u"PBI_PAD"), RAD = C(u"PBI_RAD"), IDE = C(u"PBI_IDE"), RADE = C(u"PBI_RADE"),
               FIU = C(u"PBI_FIU"), IDBIEN = C(u"PBI_IDBIEN");
};

struct Intracomunitarias {
  CampoSoporte TOI = C(u"PDOI_TOI"), CD = C(u"PDOI_CD"), CEM = C(u"PDOI_CEM"), PDE = C(u"PDOI_PDE"),
               DESBIEN = C(u"PDOI_DESBIEN"), DOI = C(u"PDOI_DOI"), POI = C(u"PDOI_POI"),
               CP = C(u"PDOI_CP"), OFOD = C(u"PDOI_OFOD");
};

// The cash-criterion mark "S" is written "=S"; the reader takes the second
// character.
void Marca(LineaSoporte& l, const CampoSoporte& campo, const QString& marca) {
  // Only an exact "S" is changed; an empty mark leaves the field blank and other text goes out as
  // it stands.
  l.Texto(campo, marca == u"S" ? QStringView(u"=S") : QStringView(marca));
}

// The year and NIFDTE come from the submission, so they repeat in all its records; the other
// values, apart from the two constants, come from the row.
void Comun(LineaSoporte& l, const DatosEnvio& envio, const std::vector<QString>& f) {
  static const Comunes c;
  l.Texto(c.TIPOREG, u"2");
  l.Texto(c.MODELO, u"718");
  l.Numero(c.EJERCICIO, envio.Ejercicio);
  l.Texto(c.NIFDTE, envio.NIF);
  l.Texto(c.NIF, f[kNIF]);
  l.Texto(c.NREP, f[kNREP]);
  l.Texto(c.NOMBRE, f[kNOMBRE]);
  l.Texto(c.PAIS, f[kPAIS]);
  l.Texto(c.CNIPR, f[kCNIPR]);
  l.Texto(c.NIFDPR, f[kNIFDPR]);
  l.Texto(c.CDTL, f[kCDTL]);
  l.Texto(c.CDO, f[kCDO]);
  l.Numero(c.FDE, f[kFDE]);
  l.Numero(c.FDO, f[kFDO]);
  l.Numero(c.TIPOIMP, f[kTIPOIMP]);
  // A cell "-1250" gives "N" in the sign position and 1250, zero-padded, after it; an empty cell
  // gives a blank and zeros.
  l.ImporteConSigno(c.BIMP, f[kBIMP]);
  l.ImporteConSigno(c.CUOTA, f[kCUOTA]);
  l.ImporteConSigno(c.IMPTF, f[kIMPTF]);
  l.ImporteConSigno(c.BASEIMPCOSTE, f[kBASEIMPCOSTE]);
  l.Texto(c.IDFACTURA, f[kIDFACTURA]);
  l.Texto(c.NODEREG, f[kNODEREG]);
}

// The fields grow with the year: 2011 stops after CRE, 2012 and 2013 stop after IPPTDI, and 2014
// onwards writes them all. Fields that are not reached keep the blanks of the new line, not zeros.
void Emitida(LineaSoporte& l, int32_t ejercicio, const std::vector<QString>& f) {
  static const Emitidas c;
  l.Numero(c.NOFAC, f[kFE_NOFAC]);
  l.Numero(c.NOREG, f[kFE_NOREG]);
  l.Texto(c.IIA, f[kFE_IIA]);
  l.Texto(c.IFR, f[kFE_IFR]);
  l.Numero(c.TRE, f[kFE_TRE]);
  l.ImporteConSigno(c.CRE, f[kFE_CRE]);
  if (ejercicio < 2012) return;
  l.Importe(c.SDI, f[kFE_SDI]);
  l.Texto(c.REFCAT, f[kFE_REFCAT]);
  l.Importe(c.IPM, f[kFE_IPM]);
  l.Importe(c.EJERMET, f[kFE_EJERMET]);
  l.Importe(c.IPPTDI, f[kFE_IPPTDI]);
  if (ejercicio < 2014) return;
  l.Importe(c.FMC, f[kFE_FMC]);
  // The filler '0' takes the place of the blank sign, so an empty cell or a value not below zero
  // gives a field made only of digits.
  l.ImporteConSigno(c.IC, f[kFE_IC], '0');
  l.Texto(c.MC, f[kFE_MC]);
  l.Texto(c.MC_CC, f[kFE_MC_CC]);
  Marca(l, c.MAR, f[kFE_MAR]);
}

// There is a single gate here: before 2014 the part ends after CD, with no step at 2012.
void Recibida(LineaSoporte& l, int32_t ejercicio, const std::vector<QString>& f) {
  static const Recibidas c;
  l.Numero(c.NOFAC, f[kFR_NOFAC]);
  l.Numero(c.NOREG, f[kFR_NOREG]);
  l.Texto(c.IIA, f[kFR_IIA]);
  l.ImporteConSigno(c.CD, f[kFR_CD]);
  if (ejercicio < 2014) return;
  l.Importe(c.FMP, f[kFR_FMP]);
  l.ImporteConSigno(c.IP, f[kFR_IP], '0');
  l.Texto(c.MP, f[kFR_MP]);
  l.Texto(c.MP_CC, f[kFR_MP_CC]);
  Marca(l, c.MAR, f[kFR_MAR]);
}

void Bien(LineaSoporte& l, const std::vector<QString>& f) {
  static const Bienes c;
  l.Numero(c.PAD, f[kBI_PAD]);
  l.ImporteConSigno(c.RAD, f[kBI_RAD]);
  l.Texto(c.IDE, f[kBI_IDE]);
  l.ImporteConSigno(c.RADE, f[kBI_RADE]);
  l.Numero(c.FIU, f[kBI_FIU]);
  l.Texto(c.IDBIEN, f[kBI_IDBIEN]);
}

void Intracomunitaria(LineaSoporte& l, const std::vector<QString>& f) {
  static const Intracomunitarias c;
  l.Texto(c.TOI, f[kDOI_TOI]);
  l.Texto(c.CD, f[kDOI_CD]);
  l.Texto(c.CEM, f[kDOI_CEM]);
  // PDE is the one number of this part, so an empty cell gives zeros here and blanks in the other
  // fields.
  l.Numero(c.PDE, f[kDOI_PDE]);
  l.Texto(c.DESBIEN, f[kDOI_DESBIEN]);
  l.Texto(c.DOI, f[kDOI_DOI]);
  l.Texto(c.POI, f[kDOI_POI]);
  l.Texto(c.CP, f[kDOI_CP]);
  l.Texto(c.OFOD, f[kDOI_OFOD]);
}

}  // namespace

void EscribirRegistroDeclarado(char* destino, const DatosEnvio& envio,
                               const std::vector<QString>& fila) {
  // The parts index the row without bounds checks, so its length is tested once, before the
  // destination is touched. A longer row is accepted and its extra cells are ignored.
  if (fila.size() < Kendrum::kColumnasFichero) Kendrum::LanzarFallo(Kendrum::FalloSubindice);
  LineaSoporte l(destino);
  Comun(l, envio, fila);
  // The book code is compared exactly: a lower-case code has no book part.
  const QString& libro = fila[kCDTL];
  if (libro == u"E" || libro == u"F")
    Emitida(l, envio.Ejercicio, fila);
  else if (libro == u"R" || libro == u"S")
    Recibida(l, envio.Ejercicio, fila);
  else if (libro == u"I" || libro == u"J")
    Bien(l, fila);
  else if (libro == u"U")
    Intracomunitaria(l, fila);
}

QString GenerarRegistroDeclarado(const DatosEnvio& envio, const std::vector<QString>& fila) {
  // The bytes may start uninitialized because the LineaSoporte built on them first fills all of
  // them with blanks.
  QByteArray registro(kLongitudRegistro, Qt::Uninitialized);
  EscribirRegistroDeclarado(registro.data(), envio, fila);
  return DeWindows1252(registro);
}

// Cells are read with NumeroCelda, as the record's own amounts are, so the sums agree with what
// was written: bases "1000" and "-250" add up to 750, and an empty cell adds nothing. The writer
// calls this after the record succeeds.
void SumarTotales(TotalesFichero& totales, const std::vector<QString>& fila) {
  totales.base += NumeroCelda(fila[kBIMP]);
  totales.cuota += NumeroCelda(fila[kCUOTA]);
  totales.total += NumeroCelda(fila[kIMPTF]);
}
