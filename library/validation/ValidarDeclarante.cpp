/*
 * Checks a declarant record that has already been split into names and values, and gathers its
 * faults in one array. The line's length is tested first, and only a line of the right length goes
 * on to the loop, which looks up each element's name and hands its value to the matching case of
 * Elemento. Most cases look at their own value alone; the previous return's number is also
 * compared with other elements of the same record, read by row. The fault array and its counter
 * belong to one RevisionDeclarante, made anew for each record, and every check adds to both.
 */
#include "library/validation/ValidarDeclarante.h"

#include <QHash>

#include "library/data/Cifras.h"
#include "library/validation/Importacion.h"
#include "library/validation/Lectura.h"
#include "library/validation/ReglaSigno.h"
#include "tressa/cMiscelaneos.h"

namespace Kendrum::Importacion {
namespace {

// Elements read across fields.
constexpr int kDECLMOD = 9;
// These rows are read by index, while the loop picks its checks by name, so a change in the order
// of the record's elements must be carried over here.
constexpr int kDECLEJE = 10;
constexpr int kDECLPER = 11;
constexpr int kDECLNUM = 12;
constexpr int kDECLCOM = 13;
constexpr int kDECLSUS = 14;

enum class Caso : uint8_t {
  MODELO,
  EJERCICIO,
  NIFDTE,
  NOMBRE,
  TS,
  TELEFONO,
  DECLMOD,
  DECLEJE,
  DECLPER,
  DECLNUM,
  DECLCOM,
  DECLSUS,
  DECLIDA,
  PERIODO,
  NUMREG,
  TOTALBI,
  TOTALCUO,
  TOTALFAC,
  NIFREP,
  BLANCOS,
};

// Filled once, on the first call, and shared by every later record. A new element needs an entry
// here as well as a case in Elemento.
const QHash<QString, Caso>& Casos() {
  static const QHash<QString, Caso> casos = {
      {QStringLiteral("MODELO"), Caso::MODELO},
      {QStringLiteral("EJERCICIO"), Caso::EJERCICIO},
      {QStringLiteral("NIFDTE"), Caso::NIFDTE},
      {QStringLiteral("NOMBRE"), Caso::NOMBRE},
      {QStringLiteral("TS"), Caso::TS},
      {QStringLiteral("TELEFONO"), Caso::TELEFONO},
      {QStringLiteral("DECLMOD"), Caso::DECLMOD},
      {QStringLiteral("DECLEJE"), Caso::DECLEJE},
      {QStringLiteral("DECLPER"), Caso::DECLPER},
      {QStringLiteral("DECLNUM"), Caso::DECLNUM},
      {QStringLiteral("DECLCOM"), Caso::DECLCOM},
      {QStringLiteral("DECLSUS"), Caso::DECLSUS},
      {QStringLiteral("DECLIDA"), Caso::DECLIDA},
      {QStringLiteral("PERIODO"), Caso::PERIODO},
      {QStringLiteral("NUMREG"), Caso::NUMREG},
      {QStringLiteral("TOTALBI"), Caso::TOTALBI},
      {QStringLiteral("TOTALCUO"), Caso::TOTALCUO},
      {QStringLiteral("TOTALFAC"), Caso::TOTALFAC},
      {QStringLiteral("NIFREP"), Caso::NIFREP},
      {QStringLiteral("BLANCOS"), Caso::BLANCOS},
  };
  return casos;
}

class RevisionDeclarante {
 public:
  // The upper bound comes before the lower one; both have the same type, so swapped arguments
  // would still compile.
  RevisionDeclarante(const Matriz& campos, int32_t maximo, int32_t minimo)
      : campos_(campos), maximo_(maximo), minimo_(minimo) {}

  Matriz errores = NuevosErrores();
  int16_t contador = 0;

  void Elemento(Caso caso, const QString& v);

 private:
  QString Texto(int elemento) const { return campos_(elemento, 0).Texto(); }
  void Fallo(int16_t codigo, const QString& valor) {
    AgregarFallo(errores, contador, codigo, valor);
  }
  void Digitos(const QString& v, int16_t codigo) { ComprobarDigitos(v, errores, contador, codigo); }
  void Ejercicio(const QString& v);
  void NumeroAnterior(const QString& v);

  // Held by reference, not copied: the split record must outlive this object.
  const Matriz& campos_;
  int32_t maximo_;
  int32_t minimo_;
  Tressa::cMiscelaneos misc_;
};

// A year made of digits and "-" only that reads as a number must lie within
// the bounds.
void RevisionDeclarante::Ejercicio(const QString& v) {
  // Other text is left to Digitos, which the callers run first with its own code. Text such as
  // "--" passes this test but gives no number, so the bounds are not applied to it.
  if (!General::EsNumericoGuion(v)) return;
  const auto anio = ValorNumerico(v);
  if (anio && (*anio < minimo_ || *anio > maximo_)) Fallo(10, v);
}

// The previous return's number, once it is made of digits and "-" only.
void RevisionDeclarante::NumeroAnterior(const QString& v) {
  const double numero = NumeroInicial(v);
  // Zero means no previous return, which is a fault only when this one is marked "C" or "S".
  // Nothing is left to compare then, so the next line leaves.
  if ((Texto(kDECLCOM) == u"C" || Texto(kDECLSUS) == u"S") && numero == 0) Fallo(83, v);
  if (!(numero > 0)) return;

  // The last three digits may not pass 99: a number ending in "0100" reads as 100 here and is a
  // fault. The checks below still run, so one number can collect 84, 85 and 86.
  if (NumeroInicial(QStringView(v).right(3)) > 99) Fallo(84, v);

  const QString mod = Texto(kDECLMOD);
  const QString eje = Texto(kDECLEJE);
  const QString per = Texto(kDECLPER);
  // The number must open with the model, year and period of this record. With year "2024" and
  // period "03", "7182024030001" splits into "718", "2024", "03" and the sequence "0001"; the
  // fault text leaves out those last four characters.
  if (v.left(3) != u"718" || v.mid(3, 4) != eje || v.mid(7, 2) != per)
    Fallo(85, QStringLiteral("Decl: ") + v.left(std::max<qsizetype>(0, v.size() - 4)) +
                  QStringLiteral(" -  DeclAnt :  ") + mod + eje + per);

  // The return's own sequence: the first two digits of a telematic file's
  // number when they are one, else the last two of a sequence below 100.
  const QString num = Texto(kDECLNUM);
  const QString cabeza = num.left(2);
  // A head of "00" does not count: for "0012" the reference is the last two digits, "12", while
  // for "1200" it is the head, also "12".
  const bool cabezaNumero =
      !cabeza.isEmpty() && General::SoloDigitos(cabeza) && NumeroInicial(cabeza) > 0;
  const QString referencia = cabezaNumero ? cabeza : num.right(2);
  const QString ultimas = v.right(2);
  // The previous sequence must be strictly lower, so an equal one is a fault too. Comparing as
  // text gives the numeric order because both sides are two digits wide: "09" comes before "10".
  if (QString::compare(ultimas, referencia, Qt::CaseSensitive) >= 0)
    Fallo(86, QStringLiteral("No Decl: ") + cabeza + QStringLiteral(" - No Decl Ant: ") + ultimas);
}

void RevisionDeclarante::Elemento(Caso caso, const QString& v) {
  switch (caso) {
    case Caso::MODELO:
    case Caso::DECLMOD:
      if (v != u"718") Fallo(74, v);
      break;
    case Caso::EJERCICIO:
      // A blank year is accepted here, unlike the year of the return number in DECLEJE, which goes
      // straight to the digit check.
      if (EsBlanco(v)) break;
      Digitos(v, 43);
      Ejercicio(v);
      break;
    case Caso::DECLEJE:
      Digitos(v, 43);
      Ejercicio(v);
      break;
    case Caso::NIFDTE:
      ComprobarNoVacio(v, errores, contador, 75);
      // An empty value is left to the check above, so it is not also reported as an invalid
      // number.
      if (!v.isEmpty() && !misc_.ValidaNifCif(v)) Fallo(0, v);
      break;
    case Caso::NOMBRE:
      ComprobarNoVacio(v, errores, contador, 1);
      break;
    case Caso::TS:
      if (!v.isEmpty() && !EncontradoEn(v, u"CDT")) Fallo(71, v);
      break;
    case Caso::TELEFONO:
      Digitos(v, 77);
      break;
    case Caso::DECLPER:
      Digitos(v, 69);
      break;
    case Caso::DECLNUM:
      Digitos(v, 78);
      // The last two digits may not both be zero, so "0100" is a fault although it is made of
      // digits only.
      if (NumeroInicial(QStringView(v).right(2)) == 0) Fallo(79, v);
      break;
    case Caso::DECLCOM:
      if (!v.isEmpty() && v != u"C") Fallo(80, v);
      break;
    case Caso::DECLSUS:
      if (!v.isEmpty() && v != u"S") Fallo(81, v);
      break;
    case Caso::DECLIDA:
      Digitos(v, 82);
      // The comparisons cut the number by position, so they run only on digits and "-"; other text
      // is left with the fault of the digit check.
      if (General::EsNumericoGuion(v)) NumeroAnterior(v);
      break;
    case Caso::PERIODO:
      ComprobarMes(v, errores, contador, 69);
      break;
    case Caso::NUMREG:
      Digitos(v, 48);
      break;
    case Caso::TOTALBI:
      ComprobarImporteConSigno(v, errores, contador, 71, 60, ValorSigno::Campo);
      break;
    case Caso::TOTALCUO:
      // The other totals book a code of their own; this one books the
      // general sign fault.
      ComprobarImporteConSigno(v, errores, contador, 88, 61, ValorSigno::Campo);
      break;
    case Caso::TOTALFAC:
      ComprobarImporteConSigno(v, errores, contador, 62, 62, ValorSigno::Campo);
      break;
    case Caso::NIFREP:
      if (!v.isEmpty() && !misc_.ValidaNifCif(v)) Fallo(12, v);
      break;
    case Caso::BLANCOS:
      if (!v.isEmpty()) Fallo(98, v);
      break;
  }
}

}  // namespace

Matriz ValidarRegistroDeclarante(const Matriz& campos, int32_t longitud, int32_t ejercicioMax,
                                 int32_t ejercicioMin, const QString& linea) {
  RevisionDeclarante c(campos, ejercicioMax, ejercicioMin);
  // The fields are cut by position, so in a line of another length they could hold their
  // neighbours' characters; checking them would only add misleading faults.
  if (!ComprobarLongitud(linea, c.errores, c.contador, longitud, kFalloLongitud)) return c.errores;
  const QHash<QString, Caso>& casos = Casos();
  for (int i = 1; i <= campos.UBound(1); ++i) {
    const auto it = casos.constFind(campos(i, 1).Texto());
    // A name without an entry in the table is passed over without a fault.
    if (it != casos.constEnd()) c.Elemento(*it, campos(i, 0).Texto());
  }
  return c.errores;
}

}  // namespace Kendrum::Importacion
