CQelTSTrigger
{
    tid = "53";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckAvatarDead
            {
            }
        }
    }
}
