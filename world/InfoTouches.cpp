/*
 * Clears all four shared axis values when made, then refreshes the first pair every step, with
 * zero when there is no joystick.
 */
#include "world/InfoTouches.hpp"

#include "state/Estaticos3D.hpp"

void InfoTouches::OnCreate() {
    Estaticos3D::eixoX = Estaticos3D::eixoY = Estaticos3D::eixoX2 = Estaticos3D::eixoY2 = 0;
}

void InfoTouches::Step(float) {
    const glm::vec2 movement = leftController ? leftController->Movement() : glm::vec2{0, 0};
    Estaticos3D::eixoX = 2 * movement.x;
    Estaticos3D::eixoY = 2 * movement.y;
}
