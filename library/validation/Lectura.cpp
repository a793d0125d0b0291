#include "library/validation/Lectura.h"

#include "library/data/Conversiones.h"

namespace Kendrum::Importacion {

QStringView SinBlancos(QStringView texto) {
  qsizetype inicio = 0;
  qsizetype fin = texto.size();
  while (inicio < fin && texto[inicio] == u' ') ++inicio;
  while (fin > inicio && texto[fin - 1] == u' ') --fin;
  return texto.sliced(inicio, fin - inicio);
}

QStringView SinBlancosDerecha(QStringView texto) {
  qsizetype fin = texto.size();
  while (fin > 0 && texto[fin - 1] == u' ') --fin;
  return texto.first(fin);
}

bool EsBlanco(QStringView texto) { return SinBlancos(texto).isEmpty(); }

bool EncontradoEn(QStringView valor, QStringView conjunto) {
  return valor.isEmpty() || conjunto.contains(valor);
}

std::optional<double> ValorNumerico(const QString& texto) { return LeerNumero(texto); }

bool MayorQue(const QString& texto, double limite) {
  const auto n = ValorNumerico(texto);
  return n && *n > limite;
}

bool IgualA(const QString& texto, double numero) {
  const auto n = ValorNumerico(texto);
  return n && *n == numero;
}

double NumeroInicial(QStringView texto) {
  double numero = 0;
  double escala = 0;  // 0 before the decimal point, then 0.1, 0.01, ...
  bool negativo = false;
  bool empezado = false;  // a sign or a digit has been read
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (u == u' ') continue;
    if (!empezado && (u == u'-' || u == u'+')) {
      negativo = u == u'-';
      empezado = true;
    } else if (u >= u'0' && u <= u'9') {
      empezado = true;
      if (escala == 0) {
        numero = numero * 10 + (u - u'0');
      } else {
        numero += escala * (u - u'0');
        escala /= 10;
      }
    } else if (u == u'.' && escala == 0) {
      empezado = true;
      escala = 0.1;
    } else {
      break;
    }
  }
  return negativo ? -numero : numero;
}

QString TextoCentesimas(double centesimas) { return TextoNumero(centesimas / 100); }

}  // namespace Kendrum::Importacion
