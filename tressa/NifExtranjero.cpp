#include "tressa/NifExtranjero.h"

#include <QString>

#include <array>
#include <string_view>

#include "tressa/NifEspanol.h"

namespace Tressa {
namespace {

// Shapes of a number, one character each: 'd' a digit, 'l' a capital letter,
// 'x' a digit or capital letter, 'p' a capital letter, '+' or '*'; any other
// character stands for itself. A country's shapes are separated by '|'.
struct Formato {
  std::u16string_view pais;
  std::u16string_view formas;
};

constexpr std::array kFormatos = {
    Formato{u"AT", u"Udddddddd"},
    Formato{u"BE", u"dddddddddd"},
    Formato{u"BG", u"ddddddddd|dddddddddd"},
    Formato{u"CY", u"ddddddddl"},
    Formato{u"CZ", u"dddddddd|ddddddddd|dddddddddd"},
    Formato{u"DE", u"ddddddddd"},
    Formato{u"DK", u"dddddddd"},
    Formato{u"EE", u"ddddddddd"},
    Formato{u"EL", u"ddddddddd"},
    Formato{u"GR", u"ddddddddd"},
    Formato{u"FI", u"dddddddd"},
    Formato{u"FR", u"xxddddddddd"},
    Formato{u"GB", u"ddddddddd|dddddddddddd|GDddd|HAddd"},
    Formato{u"XI", u"ddddddddd|dddddddddddd|GDddd|HAddd"},
    Formato{u"HR", u"ddddddddddd"},
    Formato{u"HU", u"dddddddd"},
    // Irish: 7 digits and a check letter, optionally a second letter (the
    // 2013 form); or the old form with a letter, + or * second.
    Formato{u"IE", u"dddddddl|dddddddll|dpdddddl"},
    Formato{u"IT", u"ddddddddddd"},
    Formato{u"LT", u"ddddddddd|dddddddddddd"},
    Formato{u"LU", u"dddddddd"},
    Formato{u"LV", u"ddddddddddd"},
    Formato{u"MT", u"dddddddd"},
    Formato{u"NL", u"dddddddddBdd"},
    Formato{u"PL", u"dddddddddd"},
    Formato{u"PT", u"ddddddddd"},
    Formato{u"RO", u"dd|ddd|dddd|ddddd|dddddd|ddddddd|dddddddd|ddddddddd|dddddddddd"},
    Formato{u"SE", u"dddddddddddd"},
    Formato{u"SI", u"dddddddd"},
    Formato{u"SK", u"dddddddddd"},
};

bool casa(QChar c, char16_t forma) {
  const bool digito = c >= u'0' && c <= u'9';
  const bool letra = c >= u'A' && c <= u'Z';
  switch (forma) {
    case u'd':
      return digito;
    case u'l':
      return letra;
    case u'x':
      return digito || letra;
    case u'p':
      return letra || c == u'+' || c == u'*';
    default:
      return c == forma;
  }
}

bool tieneForma(QStringView numero, std::u16string_view forma) {
  if (std::size_t(numero.size()) != forma.size()) return false;
  for (std::size_t i = 0; i < forma.size(); ++i)
    if (!casa(numero[qsizetype(i)], forma[i])) return false;
  return true;
}

}  // namespace

bool EsNifExtranjeroValido(QStringView numero, QStringView pais) {
  numero = numero.trimmed();
  if (numero.isEmpty()) return false;
  // A prefix in plain ASCII is put in capitals in place; any other goes
  // through the full case mapping, which may change its length.
  pais = pais.trimmed();
  char16_t ascii[2] = {};
  QString otro;
  QStringView codigo;
  if (pais.size() == 2 && pais[0].unicode() < 0x80 && pais[1].unicode() < 0x80) {
    for (int i = 0; i < 2; ++i) {
      const char16_t c = pais[i].unicode();
      ascii[i] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
    }
    codigo = QStringView(ascii, 2);
  } else {
    otro = pais.toString().toUpper();
    codigo = otro;
  }
  if (codigo == u"ES") return EsNifEspanolValido(numero, false);
  for (const Formato& formato : kFormatos) {
    if (codigo != QStringView(formato.pais)) continue;
    std::u16string_view resto = formato.formas;
    for (;;) {
      const std::size_t barra = resto.find(u'|');
      if (tieneForma(numero, resto.substr(0, barra))) return true;
      if (barra == std::u16string_view::npos) return false;
      resto.remove_prefix(barra + 1);
    }
  }
  return false;
}

}  // namespace Tressa
