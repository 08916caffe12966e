# The hero is flattened against the edge of the world.
length 0.6
level -8 at 0.7
punch 8
room 25

skin   0    0.42    0  pitch=120,62,52
noise  0    0.12   -1  band=900,350
glass  0    0.3   -10  pitch=620 flutter=28,0.7
saw    0.2  0.3   -17  pitch=950,820,600 vibrato=40,0.8 band=1500 q=3 env=arch
