#pragma once
// The Bullet headers the physics sources use. Only this folder's .cpp files include them; the
// public headers of the physics layer stay free of Bullet.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
