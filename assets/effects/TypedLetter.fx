# A quill's tick, short enough to repeat every frame; also the countdown's beat.
length 0.07
level -11 at 0.8
punch 8

wood   0  0.06    0  pitch=1100
noise  0  0.015  -3  high=3000
skin   0  0.04   -8  pitch=330
