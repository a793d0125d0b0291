#include "program/shell/controles/CajaTexto.h"

#include <QValidator>

#include "program/shell/controles/Pitido.h"

// QLineEdit's own limit would also cut the texts the program sets, so the
// limit lives in a validator, whose refusal undoes the user's edit (typing,
// pasting, deleting): an edit may not make the text longer than the limit,
// and an edit that does not lengthen it passes. A text the program sets
// leaves the box unmodified and always passes; refused, it would leave the
// box unable to refuse the next edit.
class CajaTexto::LimiteEscritura : public QValidator {
 public:
  explicit LimiteEscritura(CajaTexto* caja) : QValidator(caja), caja_(caja) {}

  State validate(QString& texto, int&) const override {
    const int limite = caja_->LongitudMaxima();
    if (limite <= 0 || !caja_->isModified()) return Acceptable;
    const bool alarga = texto.size() > caja_->anterior_.size();
    return alarga && texto.size() > limite ? Invalid : Acceptable;
  }

 private:
  CajaTexto* caja_;
};

CajaTexto::CajaTexto(QWidget* padre) : QLineEdit(padre) {
  setValidator(new LimiteEscritura(this));
  // The box's own text has already changed when the validator is asked.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& texto) { anterior_ = texto; });
  connect(this, &QLineEdit::inputRejected, this, [] { Pitar(); });
}
