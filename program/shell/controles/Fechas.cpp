#include "program/shell/controles/Fechas.h"

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/Valor.h"
#include "program/resources/TablaCadenas.h"

namespace {

bool EnEuskera() { return BaseIdioma != 0; }

// A part of the date read as a whole number with a "0" in front, so that an
// empty part reads 0; a part that is no number (a "_" of a half-typed box) is
// fault 13.
int32_t Parte(const QString& texto) {
  return Kendrum::CLng(Kendrum::Valor(QStringLiteral("0") + texto));
}

// The leading number of a text, as the classic Val reads it: blanks anywhere
// are skipped, reading stops at the first character that cannot continue a
// number, and no number gives 0.
double Val(const QString& texto) {
  QString numero;
  bool punto = false;
  bool exponente = false;
  for (const QChar c : texto) {
    if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
    const QChar anterior = numero.isEmpty() ? QChar() : numero.back();
    if ((c >= u'0' && c <= u'9') ||
        ((c == u'+' || c == u'-') && (numero.isEmpty() || anterior == u'E'))) {
      numero += c;
    } else if (c == u'.' && !punto && !exponente) {
      punto = true;
      numero += c;
    } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && !exponente &&
               !numero.isEmpty() && anterior.isDigit()) {
      exponente = true;
      numero += u'E';
    } else {
      break;
    }
  }
  while (!numero.isEmpty() && !numero.back().isDigit()) numero.chop(1);
  bool leido = false;
  const double valor = numero.toDouble(&leido);
  return leido ? valor : 0;
}

bool EsBisiesto(int32_t anio) { return anio % 4 == 0 && (anio % 100 != 0 || anio % 400 == 0); }

bool DiaDelMes(int32_t dia, int32_t mes, int32_t anio) {
  if (dia < 1 || dia > 31 || mes < 1 || mes > 12) return false;
  if (mes == 2) return dia <= 28 || (dia == 29 && EsBisiesto(anio));
  if (mes == 4 || mes == 6 || mes == 9 || mes == 11) return dia <= 30;
  return true;
}

// A date part written with at least `cifras` digits, as the format "00" or
// "0000" writes a number; text that is no number stays as it is.
QString ConCifras(const QString& parte, int cifras) {
  const auto numero = Kendrum::LeerNumero(parte);
  if (!numero) return parte;
  return QStringLiteral("%1").arg(Kendrum::AEntero32(*numero), cifras, 10, QChar(u'0'));
}

}  // namespace

QString FechaVacia() {
  return EnEuskera() ? QStringLiteral("____/__/__") : QStringLiteral("__/__/____");
}

bool EsFechaValida(const QString& fecha, int16_t anioMinimo) {
  if (fecha == FechaVacia()) return true;
  // A placeholder left anywhere is a half-typed date; the parts read by
  // their leading number would otherwise take "1_" for the day 1.
  if (fecha.contains(u'_')) return false;
  try {
    int32_t dia, mes, anio;
    if (EnEuskera()) {
      anio = Parte(fecha.mid(0, 4));
      mes = Parte(fecha.mid(5, 2));
      dia = Kendrum::AEntero32(Val(fecha.mid(8)));
    } else {
      dia = Parte(fecha.mid(0, 2));
      mes = Parte(fecha.mid(3, 2));
      anio = Kendrum::AEntero32(Val(fecha.mid(6)));
    }
    if (QString::number(anio).size() < 4) return false;
    if (anio < anioMinimo) return false;
    return DiaDelMes(dia, mes, anio);
  } catch (const Kendrum::Fallo&) {
    return false;
  }
}

int32_t FechaAAAAMMDD(const QString& fecha, int16_t anioMinimo) {
  if (fecha == FechaVacia()) return 0;
  if (!EsFechaValida(fecha, anioMinimo)) return -1;
  QString anio, mes, dia;
  if (EnEuskera()) {
    anio = fecha.left(4);
    mes = fecha.mid(5, 2);
    dia = fecha.right(2);
  } else {
    anio = fecha.right(4);
    mes = fecha.mid(3, 2);
    dia = fecha.left(2);
  }
  return Kendrum::CLng(Kendrum::Valor(ConCifras(anio, 4) + ConCifras(mes, 2) + ConCifras(dia, 2)));
}

QString FechaPantalla(int32_t fecha) {
  if (fecha < 1) return FechaVacia();
  const QString digitos = QString::number(fecha);
  const QString anio = digitos.left(4);
  const QString mes = digitos.mid(4, 2);
  const QString dia = digitos.right(2);
  const QString texto =
      EnEuskera() ? anio + u'/' + mes + u'/' + dia : dia + u'/' + mes + u'/' + anio;
  return EsFechaValida(texto) ? texto : FechaVacia();
}
