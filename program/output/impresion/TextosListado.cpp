/*
 * Composes the words and values that the printed and the written listing have in common, so that
 * both read alike. Most wording comes from the string table by number, and a few short pieces are
 * chosen here between Spanish and Basque. The functions keep no state: they take the header, the
 * request or a stored value and look up the language on each call. Missing record values become an
 * empty date or a zero amount, not a fault.
 */
#include "program/output/impresion/TextosListado.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>

#include "library/data/Conversiones.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/NombresPeriodo.h"

namespace TextosListado {

namespace {

// Zero is Spanish; any other value takes the Basque wording and date order.
bool EnCastellano() { return BaseIdioma == 0; }

// A stored value that may be missing (a received invoice without its own
// data has no deductible amount) lists as nothing.
bool Ausente(const Kendrum::Valor& valor) {
  // Null and empty are ruled out first, so the text is looked at only for a value that holds one;
  // a text of blanks alone counts as missing.
  if (valor.EsNulo() || valor.EsVacio()) return true;
  return valor.EsTexto() && QStringView(valor.Texto()).trimmed().isEmpty();
}

}  // namespace

QString Mayusculas(int id) { return Texto(id).toUpper(); }

QString Titulo(const CabeceraListado& c) {
  QString tipo;
  // "C" is tested first and wins if both marks are set. Either one appends its own text and the
  // number of the earlier return; otherwise the title stands alone.
  if (c.Complementaria == QStringLiteral("C"))
    tipo = QStringLiteral(" ") + Mayusculas(236) + QStringLiteral(" - ") +
           QString::number(c.DeclAnterior);
  else if (c.Sustitutiva == QStringLiteral("S"))
    tipo = QStringLiteral(" ") + Mayusculas(235) + QStringLiteral(" - ") +
           QString::number(c.DeclAnterior);
  return Mayusculas(436) + tipo;
}

QString FechaHora(const QDateTime& momento) {
  const QDate dia = momento.date();
  QString fecha = Mayusculas(435);
  // The mask is a table text, so each language sets its own order. It has to be upper-cased
  // because these replacements are case-sensitive. A mask DD-MM-YYYY turns 5 March 2024 into
  // 05-03-2024.
  fecha.replace(QStringLiteral("YYYY"),
                QStringLiteral("%1").arg(dia.year(), 4, 10, QLatin1Char('0')));
  fecha.replace(QStringLiteral("MM"),
                QStringLiteral("%1").arg(dia.month(), 2, 10, QLatin1Char('0')));
  fecha.replace(QStringLiteral("DD"), QStringLiteral("%1").arg(dia.day(), 2, 10, QLatin1Char('0')));
  return fecha + u' ' + momento.time().toString(QStringLiteral("hh:mm:ss"));
}

QString ItemNif(const CabeceraListado& c) { return Mayusculas(136) + QStringLiteral(": ") + c.NIF; }

QString ItemNombre(const CabeceraListado& c) {
  return Mayusculas(189) + QStringLiteral(": ") + c.nombre.left(28);
}

QString ItemEjercicio(const CabeceraListado& c) {
  return Mayusculas(192) + QStringLiteral(": ") + QString::number(c.Ejercicio);
}

QString ItemPeriodo(const CabeceraListado& c) {
  return Mayusculas(204) + QStringLiteral(": ") + NombrePeriodo(c.Periodo, c.Periodicidad).Texto();
}

QString ItemSecuencia(const CabeceraListado& c) {
  return Mayusculas(345) + QStringLiteral(": ") + QString::number(c.SECDECI);
}

QString TextoPagina(int64_t pagina) {
  return EnCastellano() ? QStringLiteral("PAGINA: ") + QString::number(pagina)
                        : QString::number(pagina) + QStringLiteral(" ORR.");
}

QString LineaSeccion(const Kendrum::Matriz& peticion, int k) {
  // Rows 1 and 2 hold positions counted from zero, so 0 and 59 are shown as 1 and 60.
  const QString primera = QString::number(Kendrum::CLngLng(peticion(1, k)) + 1);
  const QString ultima = QString::number(Kendrum::CLngLng(peticion(2, k)) + 1);
  const bool castellano = EnCastellano();
  // The Basque endings attach to the number without a blank: the same range reads "1TIK 60RA
  // GUZTIRA" and the count, against "1 A 60 DE" in Spanish.
  return Mayusculas(440) + QStringLiteral("  ") + primera +
         (castellano ? QStringLiteral(" A ") : QStringLiteral("TIK ")) + ultima +
         (castellano ? QStringLiteral(" DE ") : QStringLiteral("RA GUZTIRA ")) +
         peticion(3, k).Texto();
}

QString LetraOperacion() { return EnCastellano() ? QStringLiteral("O") : QStringLiteral("E"); }

// 20240305 gives "05-03-2024" in Spanish and "2024-03-05" in Basque. A missing, zero or negative
// value writes nothing and answers 0; no terminator is added.
int EscribirFechaRegistro(char* destino, const Kendrum::Valor& fecha) {
  if (Ausente(fecha)) return 0;
  const int64_t numero = Kendrum::CLngLng(fecha);
  if (numero <= 0) return 0;
  char cifras[20];
  const std::string_view digitos(
      cifras, static_cast<size_t>(std::to_chars(cifras, cifras + 20, numero).ptr - cifras));
  // Year, month and day are the first four digits, the two after them and
  // the last two, however many digits there are.
  const std::string_view anio = digitos.substr(0, 4);
  // substr throws when it starts beyond the end, hence the guard for numbers under four digits;
  // with exactly four the month is simply empty.
  const std::string_view mes = digitos.size() >= 4 ? digitos.substr(4, 2) : std::string_view();
  const std::string_view dia = digitos.substr(digitos.size() - std::min<size_t>(2, digitos.size()));
  // The parts have at most 4, 2 and 2 digits, which with the two hyphens makes 10, the room
  // kLargoFechaRegistro promises.
  const std::string_view orden[] = {EnCastellano() ? dia : anio, mes, EnCastellano() ? anio : dia};
  char* fin = std::copy(orden[0].begin(), orden[0].end(), destino);
  for (const std::string_view& parte : {orden[1], orden[2]}) {
    *fin++ = '-';
    fin = std::copy(parte.begin(), parte.end(), fin);
  }
  return static_cast<int>(fin - destino);
}

QString FechaRegistro(const Kendrum::Valor& fecha) {
  char texto[kLargoFechaRegistro];
  return QString::fromLatin1(texto, EscribirFechaRegistro(texto, fecha));
}

// The stored number already counts hundredths, so it is taken as it stands, without scaling.
int64_t Centesimas(const Kendrum::Valor& importe) {
  return Ausente(importe) ? 0 : Kendrum::CLngLng(importe);
}

}  // namespace TextosListado
