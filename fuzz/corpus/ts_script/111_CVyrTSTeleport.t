CQelTSTrigger
{
    tid = "111";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSTeleport
            {
            }
        }
    }
}
