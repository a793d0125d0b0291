/*
 * Fetches query results as arrays and holds the small conversions and checks used on record
 * values. ConsultaAArray opens a recordset on the shared connection, and RecordsetAArray walks it,
 * passing each field through PonerComillas, which turns the stored accents back into apostrophes.
 * The remaining functions work on their arguments alone: blank and zero values, zero padding,
 * digit tests, dates, periods and country codes.
 */
#include "library/data/General.h"

#include <array>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/Recordset.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum::General {

namespace {
constexpr char16_t kAcento = u'\u00B4';

// Accepts ASCII digits only, where QChar::isDigit would also take the digits of other scripts.
bool EsDigito(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

// Gives Null when there are no rows, so callers must test for it before indexing. The recordset is
// left at its end and still open; closing it is the caller's task.
Valor RecordsetAArray(Recordset& rs, int32_t modo) {
  if (rs.RecordCount() <= 0) return Valor::Null();
  rs.MoveLast();
  // Brings the cursor back after MoveLast, since both loops below read from the current row to the
  // end.
  rs.MoveFirst();
  const int c = rs.CantidadCampos();
  if (modo == kModoFila) {
    Matriz fila = Matriz::Vector(0, c);
    while (!rs.EsFin()) {
      // Each row overwrites the one before, so with several rows the array ends up holding the
      // last.
      for (int k = 0; k < c; ++k) fila(k) = PonerComillas(rs.Campo(k));
      rs.MoveNext();
    }
    return Valor(std::move(fila));
  }
  const int r = rs.RecordCount();
  Matriz tabla = Matriz::Tabla(0, c, 0, r);
  int i = 0;
  while (!rs.EsFin()) {
    // Raised before the row is stored, so rows are numbered from 1 and this loop never fills row
    // 0. The field comes first in the index: two fields and three rows fill (0,1) to (1,3).
    ++i;
    for (int k = 0; k < c; ++k) tabla(k, i) = PonerComillas(rs.Campo(k));
    rs.MoveNext();
  }
  return Valor(std::move(tabla));
}

// Selects and opens no database itself; the caller does that first, for instance by running this
// inside EnBase. The array is complete before the recordset is closed.
Valor ConsultaAArray(const QString& sql, int32_t modo, const QVariantList& parametros) {
  auto rs = ConexionGlobal().openRecordset(sql, 0, parametros);
  Valor resultado = RecordsetAArray(*rs, modo);
  rs->Close();
  return resultado;
}

// Swaps apostrophes for the acute accent U+00B4, which PonerComillas reverses. The round trip is
// not exact: an accent of that kind already in the text comes back as an apostrophe.
QString QuitarComillas(const QString& texto) {
  QString s = texto;
  s.replace(u'\'', QChar(kAcento));
  return s;
}

QString PonerComillas(const Valor& valor) {
  if (valor.EsNulo()) return QString();
  QString s = valor.Texto();
  s.replace(QChar(kAcento), u'\'');
  return s;
}

QString PonerComillas(const QVariant& valor) { return PonerComillas(Valor::DeQVariant(valor)); }

void PonerComillasEn(QString& texto) { texto.replace(QChar(kAcento), u'\''); }

double BC(const Valor& valor) {
  if (valor.EsVacio()) return 0;
  if (valor.EsTexto() && valor.Texto().isEmpty()) return 0;
  try {
    return valor.Real();
  } catch (const Fallo& f) {
    // A type fault means the value is no number and counts as 0. Other faults go on with the
    // location put before their description.
    if (f.Numero() == FalloTipo) return 0;
    throw Fallo(f.Numero(), f.Origen(), QStringLiteral("General.BC\r\n") + f.Descripcion());
  }
}

// Changes its argument: a blank value is replaced by the number 0 in the caller's variable, while
// the result is empty text. Values other than zero come back as they are. The blank test has to
// precede Real(), which would otherwise be asked to convert blank text.
Valor CB(Valor& valor) {
  try {
    if (Recortar(valor.Texto()).isEmpty()) valor = Valor(int16_t{0});
    if (valor.Real() == 0) return Valor(QString());
    return valor;
  } catch (const Fallo& f) {
    throw Fallo(f.Numero(), f.Origen(), QStringLiteral("General.CB\r\n") + f.Descripcion());
  }
}

// The sign does not count towards `longitud`: -7 with length 3 gives "-007". Longer numbers are
// not cut, so 12345 with length 3 stays "12345".
QString FormatearCeros(double valor, int16_t longitud, const QString& relleno) {
  const QString numero = TextoNumero(RedondeoBancario(valor));
  const QChar pad = relleno.isEmpty() ? QChar(u'0') : relleno[0];
  if (pad != u'0') return numero;  // callers only pad with zeros
  const bool negativo = numero.startsWith(u'-');
  QString digitos = negativo ? numero.mid(1) : numero;
  if (digitos.size() < longitud) digitos = QString(longitud - digitos.size(), u'0') + digitos;
  return negativo ? QStringLiteral("-") + digitos : digitos;
}

// Empty text passes, here and in SoloDigitos, because the loop finds nothing to refuse; a caller
// that needs a value must test for emptiness itself.
bool EsNumericoGuion(const QString& texto) {
  for (QChar c : texto)
    if (!EsDigito(c) && c != u'-') return false;
  return true;
}

bool SoloDigitos(const QString& texto) {
  for (QChar c : texto)
    if (!EsDigito(c)) return false;
  return true;
}

bool ValidarFecha(const QString& fecha, bool) {
  const QString recortada = Recortar(fecha);
  if (recortada.isEmpty()) return true;
  const auto numero = LeerNumero(fecha);
  if (!numero) return false;
  // Zero stands for no date, whatever its length, so this comes before the test for eight
  // characters.
  if (*numero == 0) return true;
  if (recortada.size() != 8) return false;
  const auto anio = LeerNumero(fecha.mid(0, 4));
  const auto mes = LeerNumero(fecha.mid(4, 2));
  const auto dia = LeerNumero(fecha.right(2));
  if (!anio || !mes || !dia) return false;
  if (*mes <= 0 || *mes > 12) return false;
  double ultimo = 29;
  if (*mes == static_cast<int>(*mes)) {
    switch (static_cast<int>(*mes)) {
      case 4:
      case 6:
      case 9:
      case 11:
        ultimo = 30;
        break;
      case 2:
        // Comparing the year with its whole part keeps a fractional year from counting as leap.
        // For "20230229", 2023 leaves 3 when divided by 4, so the limit is 28 and the date is
        // refused.
        ultimo = (static_cast<long long>(*anio) % 4 == 0 && *anio == static_cast<long long>(*anio))
                     ? 29
                     : 28;
        break;
      default:
        ultimo = 31;
    }
  }
  return !(*dia < 1 || *dia > ultimo);
}

int16_t TipoPeriodo(const QString& codigo) {
  if (codigo == u"1T" || codigo == u"2T" || codigo == u"3T" || codigo == u"4T") return 2;
  return 1;
}

int16_t MesFinPeriodo(const QString& codigo) {
  if (codigo == u"1T") return 3;
  if (codigo == u"2T") return 6;
  if (codigo == u"3T") return 9;
  if (codigo == u"4T") return 12;
  // A code with other characters is judged by its first one alone: "5x" is read as "5" and gives
  // month 5.
  const QString texto = EsNumericoGuion(codigo) ? codigo : codigo.left(1);
  // The classic "00" format pads a number and leaves any other text as it is.
  const auto n = LeerNumero(texto);
  if (!n) LanzarFallo(FalloTipo);
  return AEntero16(*n);
}

// The match is exact and case-sensitive. Greece is listed as "EL", so "GR" gives false, and so
// does "ES", which is not in the list.
bool EsPaisUE(const QString& codigo) {
  static const std::array<const char16_t*, 26> kMiembros = {
      u"AT", u"BE", u"BG", u"DE", u"DK", u"EL", u"FI", u"FR", u"GB", u"IE", u"IT", u"LU", u"NL",
      u"PT", u"RO", u"SE", u"CY", u"CZ", u"EE", u"HU", u"LT", u"LV", u"MT", u"PL", u"SI", u"SK"};
  for (const char16_t* m : kMiembros)
    if (codigo == QStringView(m)) return true;
  return false;
}

// Pads but never cuts: 7 gives "07" and 123 stays "123".
QString DosDigitos(int16_t numero) {
  if (numero >= 10) return QString::number(numero);
  return QStringLiteral("0") + QString::number(numero);
}

}  // namespace Kendrum::General
