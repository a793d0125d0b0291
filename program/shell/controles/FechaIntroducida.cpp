#include "program/shell/controles/FechaIntroducida.h"

#include <QApplication>
#include <QMessageBox>

#include <optional>

#include "library/data/Conversiones.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"

namespace {

// A part read as a whole number; nothing when it is not one.
std::optional<int> Numero(const QString& parte) {
  const auto numero = Kendrum::LeerNumero(parte);
  if (!numero || *numero != static_cast<int>(*numero)) return std::nullopt;
  return static_cast<int>(*numero);
}

bool EsBisiesto(int anio) { return anio % 4 == 0 && (anio % 100 != 0 || anio % 400 == 0); }

int DiasDelMes(int mes, int anio) {
  switch (mes) {
    case 2:
      return EsBisiesto(anio) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

// The date check without the message: true for a real date or no date.
bool FechaAceptable(const QString& texto, bool euskera) {
  const std::array<QString, 51> partes = PartirFecha(texto);
  if (Kendrum::Recortar(texto).size() > 10) return false;
  const auto numeroPartes = 1 + texto.count(u'/');
  const auto cifras = (partes[1] + partes[2] + partes[3]).size();
  if ((cifras >= 1 && cifras != 8) || numeroPartes != 3) return false;
  const QString dia = Kendrum::Recortar(euskera ? partes[3] : partes[1]);
  const QString mes = Kendrum::Recortar(partes[2]);
  const QString anio = Kendrum::Recortar(euskera ? partes[1] : partes[3]);
  if (dia.isEmpty() && mes.isEmpty() && anio.isEmpty()) return true;
  const auto d = Numero(dia);
  const auto m = Numero(mes);
  const auto a = Numero(anio);
  if (!d || !m || !a) return false;
  if (*m < 1 || *m > 12) return false;
  // A real calendar: 29 February only in leap years (2000, not 2100).
  return *d >= 1 && *d <= DiasDelMes(*m, *a);
}

}  // namespace

std::array<QString, 51> PartirFecha(const QString& texto) {
  std::array<QString, 51> partes;
  std::size_t parte = 1;
  for (const QChar c : texto) {
    if (c == u'/')
      ++parte;
    else if (parte < partes.size())
      partes[parte] += c;
  }
  return partes;
}

bool ValidarFechaIntroducida(QString& texto, bool euskera) {
  texto.remove(u'_');
  if (FechaAceptable(texto, euskera)) return true;
  QMessageBox aviso(QMessageBox::Warning, TablaCadenas::Texto(BaseIdioma + 233),
                    TablaCadenas::Texto(BaseIdioma + 232), QMessageBox::Ok,
                    QApplication::activeWindow());
  aviso.setObjectName(QStringLiteral("msgFechaIntroducida"));
  aviso.exec();
  return false;
}
