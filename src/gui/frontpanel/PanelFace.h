// Where everything sits on a switch face, and how the face is drawn. Every
// model view uses this one home: the geometry follows from the model's data.
#pragma once

#include <QRect>
#include <QString>

#include <map>
#include <vector>

struct ModelSpec;
class QPainter;

struct FaceJack {
    int port;
    bool sfp;
    QRect rect;
};

struct FaceLayout {
    QRect body;
    QRect brand;
    QRect ledWindow;
    std::vector<FaceJack> grid;                      // ports 1..n, copper sides of combos
    std::map<int, QRect> cages;                      // combo port -> its fiber cage
    std::vector<std::pair<int, QRect>> stackPorts;   // LED-only ports
    std::map<QString, QRect> hosts;                  // LED host panels by name
    std::vector<std::pair<QString, QRect>> captions; // small printed texts
    QRect jackOf(int port, int medium) const;
};

FaceLayout faceLayout(const ModelSpec& design);
void paintFace(QPainter& p, const ModelSpec& design, const FaceLayout& layout, int unitId);
