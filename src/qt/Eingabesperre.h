#pragma once

class QWidget;

namespace valdrome {

// While it lives, the window takes no input and the busy cursor shows. Input
// that arrived meanwhile is dropped at its end rather than acted on late.
class Eingabesperre {
public:
    explicit Eingabesperre(QWidget& fenster);
    ~Eingabesperre();
    Eingabesperre(const Eingabesperre&) = delete;
    Eingabesperre& operator=(const Eingabesperre&) = delete;

private:
    QWidget& fenster_;
};

}  // namespace valdrome
