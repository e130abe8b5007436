CQelTSTrigger
{
    tid = "63";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckOPObject
            {
            }
        }
    }
}
