#pragma once

#include <QString>

#include <cstdint>

namespace Tressa {

// Miscellaneous services of the outside library: tax-number checks, the
// record-line character clean-up, the key filter of free-text boxes and the
// printed department heading. The windowed services (online assistance, the
// owner window) live with the program, which may derive from this class.
class cMiscelaneos {
 public:
  virtual ~cMiscelaneos() = default;

  // Spanish tax number: DNI, NIE, K/L/M or entity number with its control
  // character; blank or empty text passes. `blnSinLetra` also accepts a DNI
  // written as its 8 digits alone. Rules in tressa/NifEspanol.h.
  bool ValidaNifCif(QStringView nif, bool blnSinLetra = false) const;

  // Format of a member state's VAT number: `numero` is the part after the
  // two-letter prefix `pais`. An unknown prefix or an empty number answers
  // false. Formats in tressa/NifExtranjero.cpp.
  bool ValidarNIFExtranjero(QStringView numero, QStringView pais) const;

  // `linea` with each character a record line may not hold replaced by the
  // first character of `reemplazo`; the length is kept. Accepted set in
  // tressa/CaracteresRegistro.h.
  QString ValidarCaracErrEnImp(const QString& linea, const QString& reemplazo) const;

  // Key filter: the key code to keep (letters in capitals), 0 to drop the
  // key; `keyCode` is set to the same answer.
  int16_t CaracterAceptable(int16_t& keyCode) const;

  // Language of the texts: 0 Spanish, any other value (the program passes
  // 10000 or 1000) Basque.
  int32_t Idioma() const { return m_idioma; }
  void setIdioma(int32_t idioma) { m_idioma = idioma; }

  // The department heading of the printed form, in the language of Idioma.
  QString HaciendaFiscalidad() const;

 private:
  int32_t m_idioma = 0;
};

}  // namespace Tressa
