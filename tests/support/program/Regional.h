#pragma once
// Runs a test body under a regional format and puts the former one back.

#include <QLocale>

namespace Prueba {

class Regional {
 public:
  explicit Regional(const QLocale& regional) : anterior_(QLocale()) {
    QLocale::setDefault(regional);
  }
  ~Regional() { QLocale::setDefault(anterior_); }
  Regional(const Regional&) = delete;
  Regional& operator=(const Regional&) = delete;

 private:
  QLocale anterior_;
};

}  // namespace Prueba
